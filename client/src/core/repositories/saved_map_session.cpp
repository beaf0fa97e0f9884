// SPDX-License-Identifier: MIT
#include "saved_map_session.h"

#include "wire_json.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

using SessionJson = WireJson;

// clang-format off
constexpr std::array<std::pair<LocationSource, const char *>, 4> sourceNames{{
    {LocationSource::gps, "gps"},
    {LocationSource::search, "search"},
    {LocationSource::mapTap, "mapTap"},
    {LocationSource::missionPin, "missionPin"},
}};
// clang-format on

std::optional<double> numberMember(const SessionJson &object, const char *name)
{
    // A missing member and one of another type, such as the string "11", both give none, so
    // callers need a single check.
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number())
        return std::nullopt;
    return it->get<double>();
}

} // namespace

// Reads the same table as locationSourceFromName, so a new source needs one entry there to work
// both ways. A source without an entry gives an empty string.
QString locationSourceName(LocationSource source)
{
    for (const auto &[value, name] : sourceNames) {
        if (value == source)
            return QString::fromLatin1(name);
    }
    return {};
}

// Exact, case-sensitive match: "mapTap" is found, "maptap" gives none.
std::optional<LocationSource> locationSourceFromName(const QString &name)
{
    for (const auto &[value, text] : sourceNames) {
        if (name == QLatin1String(text))
            return value;
    }
    return std::nullopt;
}

QString locationSourceText(LocationSource source)
{
    return QStringLiteral("LocationSource.") + locationSourceName(source);
}

QString SavedMapSession::toJsonString() const
{
    // JSON has no notation for NaN or infinity, so such a view is refused here rather than written
    // in a form that could not be read back. In saveSession the exception comes before anything is
    // stored.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(zoom))
        throw std::invalid_argument("SavedMapSession: a coordinate or the zoom is not a finite number");
    SessionJson json = SessionJson::object();
    json["latitude"] = latitude;
    json["longitude"] = longitude;
    json["zoom"] = zoom;
    // The time is written in UTC. Absent optionals are written as explicit nulls, which tryParse
    // reads the same way as missing members.
    json["updatedAt"] = updatedAt ? SessionJson(updatedAt->toUtc().toIso8601().toStdString()) : SessionJson(nullptr);
    json["source"] = source ? SessionJson(locationSourceName(*source).toStdString()) : SessionJson(nullptr);
    return QString::fromStdString(json.dump());
}

// Latitude, longitude and zoom are required; time and source are optional. Failures give none
// instead of an exception, which lets getSession carry on as if nothing were stored. Only types
// are checked, not ranges: a latitude of 200 is accepted.
std::optional<SavedMapSession> SavedMapSession::tryParse(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    SessionJson json;
    try {
        json = parseWireJson(utf8);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    if (!json.is_object())
        return std::nullopt;
    const auto latitude = numberMember(json, "latitude");
    const auto longitude = numberMember(json, "longitude");
    const auto zoom = numberMember(json, "zoom");
    if (!latitude || !longitude || !zoom)
        return std::nullopt;

    SavedMapSession session{*latitude, *longitude, *zoom, std::nullopt, std::nullopt};
    if (const auto it = json.find("updatedAt"); it != json.end() && !it->is_null()) {
        // A wrong type rejects the whole view, while a string that is no date only loses the time:
        // 5 gives none, "abc" gives a view without updatedAt.
        if (!it->is_string())
            return std::nullopt;
        try {
            session.updatedAt = DateTime::parse(QString::fromStdString(it->get<std::string>()));
        } catch (...) {
            // Not a date: the view stays valid without a time.
        }
    }
    if (const auto it = json.find("source"); it != json.end() && !it->is_null()) {
        if (!it->is_string())
            return std::nullopt;
        // An unknown name leaves the source none and keeps the view, so text with a source name
        // missing from the table still loads.
        session.source = locationSourceFromName(QString::fromStdString(it->get<std::string>()));
    }
    return session;
}
