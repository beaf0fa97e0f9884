// SPDX-License-Identifier: MIT
// MissionProvider: the home map's loaders, its published lists and its filters.
#include "mission_provider.h"

#include "apps/client/mission/data/mission_repository.h"
#include "mission_failure.h"
#include "services/failures/failure_text.h"

namespace {

// The place as sent with a search: its two coordinates only.
Geolocation missionSearchCoordinates(const Geolocation &place)
{
    return Geolocation([&](GeolocationBuilder &b) { b.setLatitude(place.latitude()).setLongitude(place.longitude()); });
}

// Returns a changed copy. Toggling B in A, B gives A; toggling C there gives A, B, C, with the new
// value at the end. If a value occurs several times, all its occurrences go at once.
template<typename T> QList<T> missionFilterToggled(const QList<T> &list, const T &value)
{
    if (!list.contains(value))
        return list + QList<T>{value};
    QList<T> out = list;
    out.removeAll(value);
    return out;
}

// Keeps the first of equal values and their order: B, A, B becomes B, A. Each value is looked up
// in the output so far, which suits short filter lists.
template<typename T> QList<T> missionFilterFirstOccurrences(const QList<T> &list)
{
    QList<T> out;
    for (const T &value : list) {
        if (!out.contains(value))
            out.append(value);
    }
    return out;
}

} // namespace

// A failure is thrown as a MissionOperationError that carries user text; loadHomeMap catches it
// and hands the text on.
QCoro::Task<QList<DisplayPinPtr>> MissionProvider::getPins(Geolocation place, Decimal radius)
{
    const Ticket guard = ticket();
    const std::shared_ptr<MissionRepository> repository = m_deps.missions;
    QList<PinTypeEnum> kinds;
    // Types for which pinKind gives no value are left out of the request.
    for (AllPinTypeEnum type : state().typeSelected) {
        if (const std::optional<PinTypeEnum> kind = pintypes::pinKind(type))
            kinds.append(*kind);
    }
    const SearchCenter centre{radius, missionSearchCoordinates(place)};
    // Read before the wait, so the pins are converted according to the sign-in state in which the
    // request was sent.
    const bool signedIn = isSignedIn();
    PageList<Pin> page;
    std::optional<QString> failure;
    try {
        QCoro::Task<PageList<Pin>> load = repository->listPins(0, mapPageSize, kinds, centre);
        page = co_await std::move(load);
    } catch (...) {
        failure = missionfailure::textOf(std::current_exception());
    }
    // This test comes before the failure is looked at: once the ticket is over, the state is left
    // alone and the error is dropped with the result.
    if (!guard.alive())
        co_return QList<DisplayPinPtr>();
    if (failure) {
        update([](MissionState &s) { s.isLoading = false; });
        throw MissionOperationError(*failure);
    }
    QList<DisplayPinPtr> pins;
    pins.reserve(page.items.size());
    for (const Pin &pin : page.items)
        pins.append(signedIn ? DisplayPin::fromPin(pin) : DisplayPin::fromPublicPin(pin));
    co_return DisplayPin::uniqueById(pins);
}

// Without a place the search has no centre, and a radius given alone is ignored. A signed-in
// user's own missions are left out of the result.
QCoro::Task<QList<DisplayPinPtr>> MissionProvider::getMissions(std::optional<Geolocation> geolocation,
                                                               std::optional<Decimal> searchRadius)
{
    const Ticket guard = ticket();
    const std::shared_ptr<MissionRepository> repository = m_deps.missions;
    if (geolocation && !searchRadius) {
        // No search centre can be built from a place without a radius.
        update([](MissionState &s) { s.isLoading = false; });
        throw MissionOperationError(somethingWentWrongText());
    }
    std::optional<SearchCenter> centre;
    if (geolocation)
        centre = SearchCenter{*searchRadius, missionSearchCoordinates(*geolocation)};
    const QList<CategoryEnum> categories = state().categoriesSelected;
    const bool signedIn = isSignedIn();
    const std::optional<QString> myId = signedInUserId();

    // The two calls return different page types. Only the one that fits the sign-in state is
    // filled; the other stays empty.
    PageList<Mission> missions;
    PageList<MissionBase> summaries;
    std::optional<QString> failure;
    try {
        if (signedIn) {
            QCoro::Task<PageList<Mission>> load = repository->listMission(categories, 0, mapPageSize, centre);
            missions = co_await std::move(load);
        } else {
            QCoro::Task<PageList<MissionBase>> load = repository->listPublicMission(categories, 0, mapPageSize, centre);
            summaries = co_await std::move(load);
        }
    } catch (...) {
        failure = missionfailure::textOf(std::current_exception());
    }
    if (!guard.alive())
        co_return QList<DisplayPinPtr>();
    if (failure) {
        update([](MissionState &s) { s.isLoading = false; });
        throw MissionOperationError(*failure);
    }

    QList<DisplayPinPtr> pins;
    if (signedIn) {
        for (const Mission &mission : missions.items) {
            // On the signed-in path missions in any other status get no pin. The public list is
            // taken as it comes.
            if (mission.missionStatus() == MissionStatus::published)
                pins.append(DisplayPin::fromMapMission(mission));
        }
        pins = DisplayPin::uniqueById(pins);
        if (myId) {
            // A pin without a proposal user is kept, since it cannot be matched with the signed-in
            // user.
            pins.removeIf(
                [&](const DisplayPinPtr &pin) { return pin->proposalUser && pin->proposalUser->id() == *myId; });
        }
    } else {
        for (const MissionBase &summary : summaries.items)
            pins.append(DisplayPin::fromMissionBase(summary));
        pins = DisplayPin::uniqueById(pins);
    }
    co_return pins;
}

// Returns a failure text or nothing. A load that a newer one has overtaken also returns nothing,
// even if it failed.
QCoro::Task<std::optional<QString>> MissionProvider::loadHomeMap(GeoPoint centre, Decimal radius)
{
    const Ticket guard = ticket(m_homeMapLoads);
    // The types are copied first, so both decisions below rest on the same choice.
    const QList<AllPinTypeEnum> types = state().typeSelected;
    // Centre and radius are stored before the requests go out, so they remain even if the load
    // fails.
    update([&](MissionState &s) {
        s.searchRadius = radius;
        s.searchCentre = centre;
    });
    const Geolocation place([&](GeolocationBuilder &b) {
        b.setLatitude(Decimal::fromDouble(centre.latitude)).setLongitude(Decimal::fromDouble(centre.longitude));
    });
    // No type loads nothing, the mission type alone loads missions, another type alone loads pins,
    // and the mission type with another one loads both.
    const bool wantsMissions = types.contains(AllPinTypeEnum::mission);
    const bool onlyMissions = types == QList<AllPinTypeEnum>{AllPinTypeEnum::mission};
    const bool wantsPins = !types.isEmpty() && !onlyMissions;

    // Both loads start before either is awaited, and both are always awaited to their end.
    std::optional<QCoro::Task<QList<DisplayPinPtr>>> missionLoad;
    std::optional<QCoro::Task<QList<DisplayPinPtr>>> pinLoad;
    if (wantsMissions)
        missionLoad.emplace(getMissions(place, radius));
    if (wantsPins)
        pinLoad.emplace(getPins(place, radius));
    QList<DisplayPinPtr> missions;
    QList<DisplayPinPtr> pins;
    std::exception_ptr failure;
    // The exception is held back so that the pin load is still awaited. If both fail, the
    // missions' failure is the one returned.
    if (missionLoad) {
        try {
            missions = co_await std::move(*missionLoad);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (pinLoad) {
        try {
            pins = co_await std::move(*pinLoad);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (!guard.valid())
        co_return std::nullopt;
    // One failed load is enough to publish neither list; the map then keeps the pins it had.
    if (failure)
        co_return missionfailure::textOf(failure);
    setData(std::move(missions), std::move(pins));
    co_return std::nullopt;
}

void MissionProvider::setData(QList<DisplayPinPtr> missions, QList<DisplayPinPtr> otherPins)
{
    update([&](MissionState &s) {
        // The joined list has to be built first, because the next two lines move both arguments
        // away.
        s.allPinsList = missions + otherPins;
        s.allMissionList = std::move(missions);
        s.otherPinsList = std::move(otherPins);
    });
}

void MissionProvider::selectPinType(AllPinTypeEnum type)
{
    update([&](MissionState &s) { s.typeSelected = missionFilterToggled(s.typeSelected, type); });
}

// The list is stored as given, duplicates included; syncFilters reduces them.
void MissionProvider::setPinTypes(QList<AllPinTypeEnum> types)
{
    update([&](MissionState &s) { s.typeSelected = std::move(types); });
}

void MissionProvider::selectCategory(CategoryEnum category)
{
    update([&](MissionState &s) { s.categoriesSelected = missionFilterToggled(s.categoriesSelected, category); });
}

// This empties the categories and leaves the chosen pin types as they are.
void MissionProvider::clearAllSelections()
{
    update([](MissionState &s) { s.categoriesSelected = {}; });
}

// Brings both filters into a consistent form. Types mission, mission with no category become
// mission with all categories; without the mission type the categories are emptied.
void MissionProvider::syncFilters()
{
    update([](MissionState &s) {
        const QList<AllPinTypeEnum> types = missionFilterFirstOccurrences(s.typeSelected);
        QList<CategoryEnum> categories;
        if (types.contains(AllPinTypeEnum::mission)) {
            // Nothing chosen with missions shown means every category, the fallback included.
            categories = s.categoriesSelected.isEmpty() ? CategoryEnum::values()
                                                        : missionFilterFirstOccurrences(s.categoriesSelected);
        }
        s.typeSelected = types;
        s.categoriesSelected = categories;
    });
}

void MissionProvider::setSearchCentre(std::optional<GeoPoint> centre)
{
    update([&](MissionState &s) { s.searchCentre = centre; });
}

void MissionProvider::setSearchRadius(std::optional<Decimal> radius)
{
    update([&](MissionState &s) { s.searchRadius = std::move(radius); });
}
