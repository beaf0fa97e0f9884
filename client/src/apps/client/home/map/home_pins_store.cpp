// SPDX-License-Identifier: MIT
#include "home_pins_store.h"

#include "core/config/value_constants.h"
#include "core/missions/mission_failure.h"
#include "core/services/facade/vx_service_client_service.h"
#include "home_pin_style.h"
#include "services/failures/failure_text.h"

#include <QPointer>

namespace {

// The place as sent with a search: its two coordinates only.
Geolocation homeSearchCoordinates(const Geolocation &place)
{
    return Geolocation([&](GeolocationBuilder &b) { b.setLatitude(place.latitude()).setLongitude(place.longitude()); });
}

// Gives a new list and leaves the old one alone. A missing value goes to the end, so the list
// keeps the order of choosing: toggling a in [a, b] gives [b], and toggling it again gives [b, a].
// Removal takes out every copy of the value.
template<typename T> QList<T> homeFilterToggled(const QList<T> &list, const T &value)
{
    if (!list.contains(value))
        return list + QList<T>{value};
    QList<T> out = list;
    out.removeAll(value);
    return out;
}

// Keeps the order of first appearance: [b, a, b] becomes [b, a].
template<typename T> QList<T> homeFilterFirstOccurrences(const QList<T> &list)
{
    QList<T> out;
    for (const T &value : list) {
        if (!out.contains(value))
            out.append(value);
    }
    return out;
}

// The match is exact, case included. An unknown value gives none, which toggleCategory then
// ignores.
std::optional<CategoryEnum> homeCategoryOfWire(const QString &wireValue)
{
    for (const CategoryEnum &category : CategoryEnum::values()) {
        if (category.wireValue() == wireValue)
            return category;
    }
    return std::nullopt;
}

QList<DisplayPinPtr> homePinsWithout(const QList<DisplayPinPtr> &pins, const QString &id)
{
    QList<DisplayPinPtr> out;
    for (const DisplayPinPtr &pin : pins) {
        if (pin->id != id)
            out << pin;
    }
    return out;
}

} // namespace

QList<CategoryEnum> HomePinsState::defaultCategories()
{
    return ValueConstants::categoryMission();
}

HomePinsStore::HomePinsStore(Dependencies dependencies, QObject *parent)
    : StateStore<HomePinsState>(parent), m_deps(std::move(dependencies)), m_markers(this)
{
    // Connected first, so that the markers are current when anyone else hears of a change.
    connect(this, &StateStoreBase::stateChanged, this, &HomePinsStore::markPins);
    // Takes over the filters and search area handed in. The pin lists stay empty until a load
    // publishes.
    update([&](HomePinsState &s) {
        s.typeSelected = m_deps.map.typeSelected;
        s.categoriesSelected = m_deps.map.categoriesSelected;
        s.searchCentre = m_deps.map.searchCentre;
        s.searchRadius = m_deps.map.searchRadius;
    });
}

HomePinsStore::~HomePinsStore() = default;

HomePinsStore::MapView HomePinsStore::mapView() const
{
    return MapView{state().typeSelected, state().categoriesSelected, state().searchCentre, state().searchRadius};
}

void HomePinsStore::markPins()
{
    // Pins compare by identity: an equal list holds the very same items, already marked.
    const QList<DisplayPinPtr> &pins = state().allPinsList;
    // A change of filters or search area alone ends here, so the markers are not rebuilt for it.
    if (pins == m_markedPins)
        return;
    m_markedPins = pins;
    std::vector<MapMarker> markers;
    markers.reserve(size_t(pins.size()));
    for (const DisplayPinPtr &pin : pins)
        markers.push_back(HomePinStyles::marker(*pin));
    m_markers.setMarkers(std::move(markers));
}

QCoro::Task<QList<DisplayPinPtr>> HomePinsStore::getPins(Geolocation place, Decimal radius)
{
    // The store can be destroyed while the request runs. self then turns null, and the local share
    // of the backend keeps the service alive for the call. Whatever is needed after the wait is
    // read from the store before it.
    const QPointer<HomePinsStore> self(this);
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    QList<PinTypeEnum> kinds;
    for (AllPinTypeEnum type : state().typeSelected) {
        // A type without a back end kind adds nothing to the request.
        if (const std::optional<PinTypeEnum> kind = pintypes::pinKind(type))
            kinds.append(*kind);
    }
    const SearchCenter centre{radius, homeSearchCoordinates(place)};
    const bool signedIn = isSignedIn();
    PageList<Pin> page;
    // The failure is kept and thrown only after the check of self, so a store that has gone ends
    // with an empty list and not with an error.
    std::optional<FailureStatus> failure;
    try {
        QCoro::Task<PageList<Pin>> load = backend->listPins(kinds, centre);
        page = co_await std::move(load);
    } catch (...) {
        failure = missionfailure::statusOf(std::current_exception());
    }
    if (!self)
        co_return QList<DisplayPinPtr>();
    if (failure)
        throw MissionOperationError(*failure);
    QList<DisplayPinPtr> pins;
    pins.reserve(page.items.size());
    for (const Pin &pin : page.items)
        pins.append(signedIn ? DisplayPin::fromPin(pin) : DisplayPin::fromPublicPin(pin));
    co_return DisplayPin::uniqueById(pins);
}

QCoro::Task<QList<DisplayPinPtr>> HomePinsStore::getMissions(std::optional<Geolocation> geolocation,
                                                             std::optional<Decimal> searchRadius)
{
    const QPointer<HomePinsStore> self(this);
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    // No search centre can be built from a place without a radius.
    if (geolocation && !searchRadius)
        throw MissionOperationError(somethingWentWrongText());
    // Stays empty without a place; a radius given alone is ignored.
    std::optional<SearchCenter> centre;
    if (geolocation)
        centre = SearchCenter{*searchRadius, homeSearchCoordinates(*geolocation)};
    // Copied before the wait: a filter toggled while the request runs does not alter it.
    const QList<CategoryEnum> categories = state().categoriesSelected;
    const bool signedIn = isSignedIn();
    const QString myId = m_deps.userId;

    // The two listings return different item types, so each has its own page and only one of them
    // is filled.
    PageList<Mission> missions;
    PageList<MissionBase> summaries;
    std::optional<FailureStatus> failure;
    try {
        if (signedIn) {
            QCoro::Task<PageList<Mission>> load = backend->listMissions(categories, centre);
            missions = co_await std::move(load);
        } else {
            QCoro::Task<PageList<MissionBase>> load = backend->listPublicMissions(categories, centre);
            summaries = co_await std::move(load);
        }
    } catch (...) {
        failure = missionfailure::statusOf(std::current_exception());
    }
    if (!self)
        co_return QList<DisplayPinPtr>();
    if (failure)
        throw MissionOperationError(*failure);

    QList<DisplayPinPtr> pins;
    if (signedIn) {
        for (const Mission &mission : missions.items) {
            // Missions in any other status are left out of the signed-in map.
            if (mission.missionStatus() == MissionStatus::published)
                pins.append(DisplayPin::fromMapMission(mission));
        }
        pins = DisplayPin::uniqueById(pins);
        // The user's own missions are not offered to her on the map.
        if (!myId.isEmpty()) {
            // A mission without a proposalUser stays on the map.
            pins.removeIf(
                [&](const DisplayPinPtr &pin) { return pin->proposalUser && pin->proposalUser->id() == myId; });
        }
    } else {
        for (const MissionBase &summary : summaries.items)
            pins.append(DisplayPin::fromMissionBase(summary));
        pins = DisplayPin::uniqueById(pins);
    }
    co_return pins;
}

// Either joins a running load or takes a new ticket, remembers the area, starts the loaders and
// waits for them. The ticket is checked after the waits, so an older load that ends late publishes
// nothing.
QCoro::Task<std::optional<FailureStatus>> HomePinsStore::loadHomeMap(GeoPoint centre, Decimal radius, bool joinRunning)
{
    const QPointer<HomePinsStore> self(this);
    const QList<AllPinTypeEnum> types = state().typeSelected;
    const QList<CategoryEnum> categories = state().categoriesSelected;
    // The same load already running: its answer, not a second request.
    if (const std::shared_ptr<SharedLoad> running = m_sharedLoad; joinRunning && running
        && !running->done.ended().isFinished() && m_homeMapLoads.isCurrent(running->ticket) && running->centre == centre
        && running->radius == radius && running->types == types && running->categories == categories) {
        QFuture<void> ended = running->done.ended();
        co_await ended;
        // running holds its own share of the record, so the result can be read even when a newer
        // load has replaced m_sharedLoad or the store has gone.
        co_return running->result;
    }
    const LatestRequest::Ticket latest = m_homeMapLoads.start();
    const auto shared = std::make_shared<SharedLoad>(SharedLoad{centre, radius, types, categories, latest, {}, {}});
    // Stored before the first wait, so that a call arriving meanwhile can find this load.
    m_sharedLoad = shared;
    // Frees nothing: its deleter calls done.end() on whichever way the coroutine is left, an
    // exception included, so joined callers are not left waiting. It is declared after shared and
    // so is destroyed before it, while the record still exists.
    const std::unique_ptr<SharedLoad, void (*)(SharedLoad *)> told(shared.get(),
                                                                   [](SharedLoad *load) { load->done.end(); });
    // The area is remembered before the answer is known, so it stays even when the load fails.
    update([&](HomePinsState &s) {
        s.searchRadius = radius;
        s.searchCentre = centre;
    });
    const Geolocation place([&](GeolocationBuilder &b) {
        b.setLatitude(Decimal::fromDouble(centre.latitude)).setLongitude(Decimal::fromDouble(centre.longitude));
    });
    const bool wantsMissions = types.contains(AllPinTypeEnum::mission);
    const bool onlyMissions = types == QList<AllPinTypeEnum>{AllPinTypeEnum::mission};
    // [mission] asks for missions alone, [event] for pins alone, [mission, event] for both. An
    // empty list asks for neither, and the load then publishes two empty lists.
    const bool wantsPins = !types.isEmpty() && !onlyMissions;

    // Both loads start before either is awaited, and both are always awaited to their end.
    std::optional<QCoro::Task<QList<DisplayPinPtr>>> missionLoad;
    std::optional<QCoro::Task<QList<DisplayPinPtr>>> pinLoad;
    // A QCoro task runs at once up to its first suspension, so calling the loader already sends it
    // on its way.
    if (wantsMissions)
        missionLoad.emplace(getMissions(place, radius));
    if (wantsPins)
        pinLoad.emplace(getPins(place, radius));
    QList<DisplayPinPtr> missions;
    QList<DisplayPinPtr> pins;
    std::exception_ptr failure;
    if (missionLoad) {
        try {
            missions = co_await std::move(*missionLoad);
        } catch (...) {
            // Held back, not rethrown, so that the pin load is still awaited.
            failure = std::current_exception();
        }
    }
    if (pinLoad) {
        try {
            pins = co_await std::move(*pinLoad);
        } catch (...) {
            // When both fail, the failure of the missions is the one reported.
            if (!failure)
                failure = std::current_exception();
        }
    }
    // self is tested first because m_homeMapLoads belongs to the store. An overtaken load returns
    // none even if it failed, so its error is not shown over the newer load.
    if (!self || !m_homeMapLoads.isCurrent(latest))
        co_return std::nullopt;
    if (failure) {
        // Written before the return, as done.end() runs on leaving and joined callers then read
        // it. The pins already shown stay as they were.
        shared->result = missionfailure::statusOf(failure);
        co_return shared->result;
    }
    setData(std::move(missions), std::move(pins));
    co_return std::nullopt;
}

void HomePinsStore::setData(QList<DisplayPinPtr> missions, QList<DisplayPinPtr> otherPins)
{
    // All three lists change in one update, so nobody sees new missions beside old pins.
    // allPinsList has to be built first, because the two lines after it move the lists away.
    update([&](HomePinsState &s) {
        s.allPinsList = missions + otherPins;
        s.allMissionList = std::move(missions);
        s.otherPinsList = std::move(otherPins);
    });
}

void HomePinsStore::replaceMission(const QString &missionId, const std::optional<Mission> &shown)
{
    update([&](HomePinsState &s) {
        QList<DisplayPinPtr> pins = homePinsWithout(s.allMissionList, missionId);
        if (shown)
            pins << DisplayPin::fromMission(*shown);
        s.allMissionList = std::move(pins);
    });
}

void HomePinsStore::selectPinType(AllPinTypeEnum type)
{
    update([&](HomePinsState &s) { s.typeSelected = homeFilterToggled(s.typeSelected, type); });
}

void HomePinsStore::pinTypesChosen(QList<AllPinTypeEnum> types)
{
    // Replaces the whole selection, where selectPinType changes one entry.
    update([&](HomePinsState &s) { s.typeSelected = std::move(types); });
}

void HomePinsStore::selectCategory(CategoryEnum category)
{
    update([&](HomePinsState &s) { s.categoriesSelected = homeFilterToggled(s.categoriesSelected, category); });
}

void HomePinsStore::clearAllSelections()
{
    // The selected types stay. With missions among them, the next syncFilters turns the empty list
    // into every category.
    update([](HomePinsState &s) { s.categoriesSelected = {}; });
}

void HomePinsStore::syncFilters()
{
    update([](HomePinsState &s) {
        // Repeats have to go because loadHomeMap recognises a missions-only search by comparing
        // with exactly [mission], which [mission, mission] would not equal.
        const QList<AllPinTypeEnum> types = homeFilterFirstOccurrences(s.typeSelected);
        // Stays empty when missions are not selected, so the chosen categories are forgotten:
        // types [event] with two categories end up with none, and selecting missions later starts
        // again from every category.
        QList<CategoryEnum> categories;
        if (types.contains(AllPinTypeEnum::mission)) {
            // Nothing chosen with missions shown means every category, the fallback included.
            categories = s.categoriesSelected.isEmpty() ? CategoryEnum::values()
                                                        : homeFilterFirstOccurrences(s.categoriesSelected);
        }
        s.typeSelected = types;
        s.categoriesSelected = categories;
    });
}

void HomePinsStore::setSearchCentre(std::optional<GeoPoint> centre)
{
    update([&](HomePinsState &s) { s.searchCentre = centre; });
}

void HomePinsStore::setSearchRadius(std::optional<Decimal> radius)
{
    update([&](HomePinsState &s) { s.searchRadius = std::move(radius); });
}

// --- For QML ------------------------------------------------------------------------------------

QStringList HomePinsStore::typeSelectedNames() const
{
    QStringList names;
    for (AllPinTypeEnum type : state().typeSelected)
        names << pintypes::name(type);
    return names;
}

QStringList HomePinsStore::categoriesSelectedNames() const
{
    QStringList names;
    for (const CategoryEnum &category : state().categoriesSelected)
        names << category.wireValue();
    return names;
}

void HomePinsStore::togglePinType(const QString &name)
{
    if (const std::optional<AllPinTypeEnum> type = pintypes::fromName(name))
        selectPinType(*type);
}

void HomePinsStore::toggleCategory(const QString &wireValue)
{
    if (const std::optional<CategoryEnum> category = homeCategoryOfWire(wireValue))
        selectCategory(*category);
}

void HomePinsStore::applyPinTypes(const QStringList &names)
{
    QList<AllPinTypeEnum> types;
    for (const QString &name : names) {
        // Unknown names are dropped and the rest keep their order. The result replaces the
        // selection even when nothing is left, and a load then asks for nothing.
        if (const std::optional<AllPinTypeEnum> type = pintypes::fromName(name))
            types.append(*type);
    }
    pinTypesChosen(types);
}
