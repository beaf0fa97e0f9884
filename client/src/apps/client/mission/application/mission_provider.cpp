// SPDX-License-Identifier: MIT
#include "mission_provider.h"

#include "apps/client/mission/data/mission_repository.h"
#include "core/services/auth/auth_service.h"
#include "mission_failure.h"

// Loads missions through the repository and publishes them as whole replacements of one shared
// state, which also feeds the two list models for QML. The loads of the open mission and of the
// list work alike: take a ticket, wait for the back end, give up if the ticket has gone stale,
// then build the next state from the current one. A new load or a drop of the same kind makes
// older tickets stale, so answers may arrive in any order. The methods for QML at the end wrap
// these coroutines or translate names into enum values, and pass failures of the map and list
// loads on as signals.
MissionProvider::MissionProvider(Dependencies dependencies, QObject *parent)
    : StateStore<MissionState>(parent), m_deps(std::move(dependencies)), m_myMissionsModel(this), m_allPinsModel(this)
{
    // Connected first, so that the list models are current when anyone else hears of a change.
    connect(this, &StateStoreBase::stateChanged, this, [this] {
        m_myMissionsModel.setPins(state().myMissionList);
        m_allPinsModel.setPins(state().allPinsList);
    });
    // Takes over the map's filters and search area from the previous holder. mapView() reads back
    // the same four fields, so a field added to one belongs in the other too.
    update([&](MissionState &s) {
        s.typeSelected = m_deps.map.typeSelected;
        s.categoriesSelected = m_deps.map.categoriesSelected;
        s.searchCentre = m_deps.map.searchCentre;
        s.searchRadius = m_deps.map.searchRadius;
    });
}

MissionProvider::~MissionProvider() = default;

MissionProvider::MapView MissionProvider::mapView() const
{
    return MapView{state().typeSelected, state().categoriesSelected, state().searchCentre, state().searchRadius};
}

bool MissionProvider::isSignedIn() const
{
    return m_deps.auth && m_deps.auth->isConnected();
}

std::optional<QString> MissionProvider::signedInUserId() const
{
    if (!isSignedIn())
        return std::nullopt;
    // Being signed in does not guarantee a loaded user, so the id can be none even when
    // isSignedIn() is true.
    const std::optional<CurrentUser> user = m_deps.auth->currentUser();
    return user ? std::optional<QString>(user->id()) : std::nullopt;
}

void MissionProvider::closeOpenMission()
{
    // Dropped before the state is cleared, so that a getMission still waiting cannot open its
    // mission again. That load then returns without touching the state, which is why isLoading is
    // cleared here.
    m_missionLoads.drop();
    update([](MissionState &s) {
        s.mission.reset();
        s.missionRequestLinks.reset();
        s.media = {};
        s.deletedMediaIds = {};
        s.isLoading = false;
    });
}

// --- The open mission -----------------------------------------------------------------------

QCoro::Task<std::optional<Mission>> MissionProvider::getMission(QString missionId)
{
    const Ticket guard = ticket(m_missionLoads);
    // A copy of the pointer keeps the repository alive through the waits, even if the holder and
    // its m_deps are destroyed meanwhile.
    const std::shared_ptr<MissionRepository> repository = m_deps.missions;
    update([](MissionState &s) { s.isLoading = true; });
    std::optional<Mission> mission;
    QList<MissionLink> links;
    bool failed = false;
    try {
        QCoro::Task<Mission> loadMission = repository->missionById(missionId);
        mission = co_await std::move(loadMission);
        // Saves the second request when the mission is no longer wanted.
        if (guard.valid()) {
            QCoro::Task<PageList<MissionLink>> loadLinks
                = repository->listMissionLinks(missionId, 0, missionLinksPageSize);
            links = (co_await std::move(loadLinks)).items;
        }
    } catch (...) {
        // Only noted here, so that success and failure both pass the ticket check below. A stale
        // load that failed must not clear the isLoading of the load that replaced it.
        failed = true;
    }
    if (!guard.valid())
        co_return std::nullopt;
    if (failed) {
        update([](MissionState &s) { s.isLoading = false; });
        co_return std::nullopt;
    }

    // Read from the state after the last wait and published below without another one, so entries
    // changed during the loads are kept.
    const QMap<QString, std::optional<QString>> accepted
        = buildAcceptedTaskloristPerChatFromMission(*mission, links, state().acceptedTaskloristPerChat);
    QList<QString> media;
    for (const MediaStorableFile &file : mission->files().value_or(QList<MediaStorableFile>()))
        media.append(file.fileId());
    update([&](MissionState &s) {
        s.title = mission->title();
        s.description = mission->description();
        s.category = mission->category();
        s.statusMission = mission->missionStatus();
        s.mission = mission;
        s.media = media;
        s.missionRequestLinks = links;
        s.acceptedTaskloristPerChat = accepted;
    });

    // The mission is already published at this point, with isLoading still set. A failure of this
    // check is swallowed inside it, so the mission is returned all the same.
    QCoro::Task<> check = checkLinkInProgress(missionId, guard);
    co_await std::move(check);
    if (!guard.valid())
        co_return std::nullopt;
    update([](MissionState &s) { s.isLoading = false; });
    co_return mission;
}

QCoro::Task<> MissionProvider::checkHasLinkInProgressWithPoster(QString missionId)
{
    // A ticket without a kind only asks whether the holder lives; a newer check still overrides
    // this one through m_linkChecks.
    QCoro::Task<> check = checkLinkInProgress(std::move(missionId), ticket());
    co_await std::move(check);
}

QCoro::Task<> MissionProvider::checkLinkInProgress(QString missionId, Ticket outer)
{
    // Two tickets guard the answer: the caller's, which goes stale with its mission load, and this
    // one, which goes stale when any later check starts, whoever asked for it.
    const Ticket own = ticket(m_linkChecks);
    const std::shared_ptr<MissionRepository> repository = m_deps.missions;
    std::optional<MissionLink> link;
    bool failed = false;
    try {
        QCoro::Task<MissionLink> ask = repository->linkInProgressWithPoster(std::move(missionId));
        link = co_await std::move(ask);
    } catch (...) {
        failed = true;
    }
    if (!outer.valid() || !own.valid())
        co_return;
    if (failed) {
        update([](MissionState &s) {
            s.hasLinkInProgressMissionPoster.reset();
            s.isLoading = false;
        });
        co_return;
    }
    update([&](MissionState &s) { s.hasLinkInProgressMissionPoster = link; });
}

QMap<QString, std::optional<QString>>
MissionProvider::buildAcceptedTaskloristPerChatFromMission(const Mission &mission, const QList<MissionLink> &links,
                                                           const QMap<QString, std::optional<QString>> &current)
{
    QMap<QString, std::optional<QString>> map = current;
    // Without links there is no chat id to remove or add, so the map comes back unchanged even
    // when the mission has an accepted worker.
    if (links.isEmpty())
        return map;
    // Removal comes first, so a worker who is no longer accepted leaves no entry behind. With
    // current {a: 7, c: 9}, links a by 7 and b by 8, and 8 accepted, a is removed here and b is
    // added below, giving {c: 9, b: 8}.
    for (const MissionLink &link : links) {
        if (link.chatId() && !link.chatId()->isEmpty())
            map.remove(*link.chatId());
    }
    const std::optional<LimitedUser> &accepted = mission.acceptedUser();
    if (!accepted)
        return map;
    // Only the accepted worker's first link counts, even when it has no chat.
    for (const MissionLink &link : links) {
        if (link.requestorUser().id() != accepted->id())
            continue;
        if (link.chatId() && !link.chatId()->isEmpty())
            map.insert(*link.chatId(), accepted->id());
        break;
    }
    return map;
}

DisplayPinPtr MissionProvider::DisplayPinFromMission(const Mission &mission)
{
    return DisplayPin::fromMission(mission);
}

void MissionProvider::clearChatMissionContext()
{
    update([](MissionState &s) {
        s.media = {};
        s.statusMission.reset();
        s.mission.reset();
        s.hasLinkMission.reset();
        s.missionRequestLinks.reset();
    });
}

void MissionProvider::setMission(std::optional<Mission> mission)
{
    update([&](MissionState &s) {
        s.mission = std::move(mission);
        // The links belonged to the mission being replaced.
        s.missionRequestLinks.reset();
    });
}

void MissionProvider::setHasLinkMission(std::optional<MissionLink> link)
{
    update([&](MissionState &s) { s.hasLinkMission = std::move(link); });
}

void MissionProvider::setQuery(const QString &query)
{
    update([&](MissionState &s) { s.query = query; });
}

// --- The user's missions ----------------------------------------------------------------------

QCoro::Task<> MissionProvider::getMyMissions(qint64 pageIndex, qint64 pageSize)
{
    // Page 0 always passes, since it starts the list afresh and makes a running load stale. The
    // check stands before the ticket is taken; otherwise a refused call would invalidate the very
    // load it gave way to.
    if (pageIndex != 0 && (state().allDataLoaded || state().isListLoading))
        co_return;
    const Ticket guard = ticket(m_myMissionsLoads);
    const std::shared_ptr<MissionRepository> repository = m_deps.missions;
    update([](MissionState &s) {
        s.isListLoading = true;
        s.media = {};
    });
    PageList<Mission> page;
    std::optional<QString> failure;
    try {
        QCoro::Task<PageList<Mission>> load = repository->listMyMissions(state().query, pageIndex, pageSize);
        page = co_await std::move(load);
    } catch (...) {
        // The text has to be made inside the handler, because std::current_exception() is null
        // outside it.
        failure = missionfailure::textOf(std::current_exception());
    }
    // A stale load neither throws nor clears isListLoading, which now belongs to the newer load.
    if (!guard.valid())
        co_return;
    if (failure) {
        update([](MissionState &s) { s.isListLoading = false; });
        throw MissionOperationError(*failure);
    }
    // The list is read after the wait, so a later page is appended to what is there now.
    QList<DisplayPinPtr> list = pageIndex == 0 ? QList<DisplayPinPtr>() : state().myMissionList;
    for (const Mission &mission : page.items)
        list.append(DisplayPin::fromMission(mission));
    // With a total of 23 and pages of 10, the list holds 10, 20 and then 23 entries, and only the
    // third page sets the flag. A total of 0 sets it at once.
    const bool all = list.size() >= page.total;
    update([&](MissionState &s) {
        s.myMissionList = list;
        s.missionListIndex = pageIndex;
        s.missionListpageSize = pageSize;
        s.missionListTotalCount = page.total;
        s.allDataLoaded = all;
        s.isListLoading = false;
    });
}

// --- For QML -------------------------------------------------------------------------------------

QStringList MissionProvider::typeSelectedNames() const
{
    QStringList names;
    for (AllPinTypeEnum type : state().typeSelected)
        names << pintypes::name(type);
    return names;
}

QStringList MissionProvider::categoriesSelectedNames() const
{
    QStringList names;
    for (const CategoryEnum &category : state().categoriesSelected)
        names << category.wireValue();
    return names;
}

namespace {

// The match is exact and case-sensitive; an unknown value gives none, which the callers ignore or
// answer with false.
std::optional<CategoryEnum> missionCategoryOfWire(const QString &wireValue)
{
    for (const CategoryEnum &category : CategoryEnum::values()) {
        if (category.wireValue() == wireValue)
            return category;
    }
    return std::nullopt;
}

// Runs a task that was started from QML to its end; the task reports its own outcome.
QCoro::Task<> runMissionTaskToItsEnd(QCoro::Task<> task)
{
    // QCoro tasks start at once and run on after their Task object is gone, so the callers below
    // may discard the result.
    co_await std::move(task);
}

} // namespace

void MissionProvider::requestHomeMapLoad(double latitude, double longitude, double radiusMetres)
{
    // Such a call ends silently: no load starts and no signal is sent.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(radiusMetres))
        return;
    // The lambda captures nothing and takes all it needs as parameters. Those are copied into the
    // coroutine's frame, whereas captures would die with the lambda when this function returns.
    auto run = [](QPointer<MissionProvider> self, GeoPoint centre, Decimal radius) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> load = self->loadHomeMap(centre, radius);
        const std::optional<QString> failure = co_await std::move(load);
        // The holder may have been destroyed during the wait, so self is tested again before the
        // signal.
        if (failure && self)
            emit self->homeMapLoadFailed(*failure);
    };
    runMissionTaskToItsEnd(run(this, GeoPoint{latitude, longitude}, Decimal::fromDouble(radiusMetres)));
}

void MissionProvider::openMission(const QString &missionId)
{
    // getMission turns its failures into none, so there is nothing to catch or signal here; QML
    // follows the state instead.
    auto run = [](QPointer<MissionProvider> self, QString id) -> QCoro::Task<> {
        QCoro::Task<std::optional<Mission>> load = self->getMission(std::move(id));
        co_await std::move(load);
    };
    runMissionTaskToItsEnd(run(this, missionId));
}

void MissionProvider::closeMission()
{
    // Also drops the request links; the media list stays, unlike in closeOpenMission.
    setMission(std::nullopt);
    setHasLinkMission(std::nullopt);
}

void MissionProvider::loadMyMissions(int pageIndex, int pageSize)
{
    auto run = [](QPointer<MissionProvider> self, qint64 index, qint64 size) -> QCoro::Task<> {
        try {
            QCoro::Task<> load = self->getMyMissions(index, size);
            co_await std::move(load);
        } catch (const MissionOperationError &e) {
            if (self)
                emit self->myMissionsLoadFailed(e.text());
        }
    };
    // A size of 0 or less becomes 10, so the back end is never asked for an empty or negative
    // page.
    runMissionTaskToItsEnd(run(this, pageIndex, pageSize > 0 ? pageSize : 10));
}

void MissionProvider::togglePinType(const QString &name)
{
    if (const std::optional<AllPinTypeEnum> type = pintypes::fromName(name))
        selectPinType(*type);
}

void MissionProvider::toggleCategory(const QString &wireValue)
{
    if (const std::optional<CategoryEnum> category = missionCategoryOfWire(wireValue))
        selectCategory(*category);
}

void MissionProvider::applyPinTypes(const QStringList &names)
{
    QList<AllPinTypeEnum> types;
    for (const QString &name : names) {
        // Unknown names are skipped; if none is known, an empty list is still passed on and the
        // call is not ignored.
        if (const std::optional<AllPinTypeEnum> type = pintypes::fromName(name))
            types.append(*type);
    }
    setPinTypes(types);
}

bool MissionProvider::isPinTypeSelected(const QString &name) const
{
    const std::optional<AllPinTypeEnum> type = pintypes::fromName(name);
    // The type is tested first, since reading an empty optional is undefined; an unknown name
    // counts as not selected.
    return type && state().typeSelected.contains(*type);
}

bool MissionProvider::isCategorySelected(const QString &wireValue) const
{
    const std::optional<CategoryEnum> category = missionCategoryOfWire(wireValue);
    return category && state().categoriesSelected.contains(*category);
}
