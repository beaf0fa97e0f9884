// SPDX-License-Identifier: MIT
#include "home_map_seed.h"

#include <QString>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace testbackend {

namespace {

// clang-format off
constexpr std::array<const char *, 16> homeSeedCategories{
    "Plumbing", "Electrical", "Transport_Delivery", "Cleaning", "Masonry", "Appliance_Repair", "Moving",
    "Air_Conditionning_Heating", "Handyman", "Locksmith", "Carpentry_Furniture_Assembly", "Painting_Decoration",
    "Gas_Installation_Repair", "Alluminum_Pvc_Windows", "Tile_Installation", "Other"};
constexpr std::array<const char *, 8> homeSeedTitles{
    "Repair a dripping tap", "Hang three shelves", "Move a sofa upstairs", "Paint a small bedroom",
    "Fix a faulty socket", "Assemble a wardrobe", "Clean a flat after works", "Replace a door lock"};
constexpr std::array<const char *, 4> homeSeedPinTypes{"Public", "Historic", "Event", "Store"};
// Runs parallel to homeSeedPinTypes: a pin takes its title and its type at the same position, so
// both lists must keep the same length and order.
constexpr std::array<const char *, 4> homeSeedPinTitles{"Public garden", "Old mosque", "Street market", "Hardware shop"};
// clang-format on

std::string coordinate(double value)
{
    // Six decimals keep a place to about 0.1 m, and even "-180.000000" fills only 11 of the 32
    // characters.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", value);
    return buf;
}

// A place of the i-th item: groups of up to 9 on a 3 by 3 grid about 450 m apart, the
// groups scattered over the spread by a fixed sequence.
std::pair<double, double> homeSeedPlace(double centreLat, double centreLng, int i, double spreadMetres, int salt)
{
    // Item 10, for example, falls in group 1, slot 1: the lower middle place of the second grid.
    const int group = i / 9;
    const int slot = i % 9;
    const double golden = 2.399963229728653; // radians between successive groups
    // The remainder runs through 101 different values before it repeats, and its square root keeps
    // the groups from crowding at the centre. Group 1 with salt 3 gives 40 / 101, so about 0.63 *
    // 0.9 * 9000 = 5100 m. The 0.9 leaves room for the grid: at 9000 m a group's middle stays
    // under 8100 m and a corner adds about 640 m.
    const double r = spreadMetres * std::sqrt((group * 37 + salt) % 101 / 101.0) * 0.9;
    // Each group turns about 137.5 degrees from the one before, so successive groups lie in
    // different directions. The salt shifts both angle and distance, which keeps missions and pins
    // of the same index apart.
    const double angle = golden * (group + salt * 0.5);
    const double metresPerDegLat = 111320.0;
    // A degree of longitude shrinks with the cosine of the latitude: near 36.78 it is about 89 km
    // against 111 km for latitude. Without this the grids would be squeezed from east to west.
    const double metresPerDegLng = 111320.0 * std::cos(centreLat * M_PI / 180.0);
    const double lat = centreLat + (r * std::sin(angle) + (slot / 3 - 1) * 450.0) / metresPerDegLat;
    const double lng = centreLng + (r * std::cos(angle) + (slot % 3 - 1) * 450.0) / metresPerDegLng;
    return {lat, lng};
}

} // namespace

// Appends to the missions and pins already in the data and takes the centre and the posters from
// it, so the seed has to be loaded first. Ids start from 1 in each call, so a second call on the
// same data would repeat them. A count of zero adds nothing.
void addHomeMapData(nlohmann::ordered_json &data, int missions, int pins, double spreadMetres)
{
    using Json = nlohmann::ordered_json;
    const double centreLat = data.contains("center") ? data["center"].value("lat", 36.78287) : 36.78287;
    const double centreLng = data.contains("center") ? data["center"].value("lng", 3.06879) : 3.06879;
    Json posters = Json::array();
    for (const Json &user : data["users"]) {
        // Leaves yacine out of the posters, so none of the added missions is his.
        if (user.value("login", std::string()) != "yacine")
            posters.push_back(Json{{"id", user["id"]},
                                   {"login", user["login"]},
                                   {"public_name", user.value("public_name", Json())},
                                   {"photo_id", nullptr}});
    }
    for (int i = 0; i < missions; ++i) {
        const auto [lat, lng] = homeSeedPlace(centreLat, centreLng, i, spreadMetres, 3);
        // The check for an empty list also keeps the remainder from dividing by zero; such
        // missions have a null poster.
        const Json poster = posters.empty() ? Json(nullptr) : posters[size_t(i) % posters.size()];
        // Titles repeat after 8 missions and categories after 16. Every fifth mission, from the
        // first, has an empty description. The created day stays within 01 to 28, padded to two
        // digits: i = 8 gives 09, i = 9 gives 10 and i = 28 starts again at 01.
        data["missions"].push_back(Json{
            {"id", "hm-" + std::to_string(i + 1)},
            {"title", std::string(homeSeedTitles[size_t(i) % homeSeedTitles.size()])},
            {"geolocation", Json{{"latitude", coordinate(lat)}, {"longitude", coordinate(lng)}}},
            {"description", i % 5 == 0 ? "" : "Posted near you; tools provided."},
            {"proposal_user", poster},
            {"accepted_user", nullptr},
            {"category", homeSeedCategories[size_t(i) % homeSeedCategories.size()]},
            {"address", "Algiers"},
            {"created_date",
             "2026-11-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1) + "T09:30:00.000Z"},
            {"updated_date", "2026-11-30T09:30:00.000Z"},
            {"mission_status", "published"},
            {"chat_id", nullptr},
            {"files", Json::array()},
            {"is_archived", false},
        });
    }
    for (int i = 0; i < pins; ++i) {
        const auto [lat, lng] = homeSeedPlace(centreLat, centreLng, i, spreadMetres, 29);
        Json pin{
            {"id", "hp-" + std::to_string(i + 1)},
            {"title", std::string(homeSeedPinTitles[size_t(i) % homeSeedPinTitles.size()])},
            {"description", "A place worth a visit."},
            {"proposal_user", nullptr},
            {"validator_user", nullptr},
            {"pin_type", homeSeedPinTypes[size_t(i) % homeSeedPinTypes.size()]},
            {"geolocation", Json{{"latitude", coordinate(lat)}, {"longitude", coordinate(lng)}}},
            {"pin_status", "published"},
            {"pin_kind", "place"},
            {"files", Json::array()},
            {"created_date", "2026-10-01T08:00:00.000Z"},
            {"updated_date", "2026-10-01T08:00:00.000Z"},
        };
        // Position 2 in homeSeedPinTypes is "Event", so only event pins get this date; reordering
        // that list means changing this test too.
        if (i % 4 == 2)
            pin["defore_date"] = "2026-12-20";
        data["pins"].push_back(std::move(pin));
    }
}

} // namespace testbackend
