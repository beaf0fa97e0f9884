// SPDX-License-Identifier: MIT
#include "my_missions_store.h"

#include "core/missions/mission_failure.h"
#include "core/services/facade/vx_service_client_service.h"
#include "open_mission_store.h"
#include "services/logger/logger.h"

namespace {

// Lets a load started in the background run to its end on its own.
QCoro::Task<> runMyMissionsTaskToItsEnd(QCoro::Task<> task)
{
    co_await std::move(task);
}

} // namespace

MyMissionsStore::MyMissionsStore(Dependencies dependencies, QObject *parent)
    : StateStore<MyMissionsState>(parent), m_deps(std::move(dependencies)), m_myMissionsModel(this)
{
    // Connected first, so that the list model is current when anyone else hears of a change.
    connect(this, &StateStoreBase::stateChanged, this, [this] { m_myMissionsModel.setPins(state().myMissionList); });
}

MyMissionsStore::~MyMissionsStore() = default;

QCoro::Task<> MyMissionsStore::getMyMissions(qint64 pageIndex, qint64 pageSize)
{
    // Only later pages are held back. While page 2 loads, a call for page 3 returns at once, but a
    // call for page 0 starts and makes the running load outdated.
    if (pageIndex != 0 && (state().allDataLoaded || state().isListLoading))
        co_return;
    const QPointer<MyMissionsStore> self(this);
    const LatestRequest::Ticket latest = m_loads.start();
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    update([](MyMissionsState &s) { s.isListLoading = true; });
    if (m_deps.open)
        m_deps.open->myMissionsLoadStarted();
    PageList<Mission> page;
    std::optional<FailureStatus> failure;
    try {
        QCoro::Task<PageList<Mission>> load = backend->listMyMissions(state().query, pageIndex, pageSize);
        page = co_await std::move(load);
    } catch (...) {
        // Kept instead of rethrown here, because the check below must come first: the failure of
        // an overtaken load is dropped silently.
        failure = missionfailure::statusOf(std::current_exception());
    }
    // self is tested first, since m_loads is gone with the store. An overtaken load leaves
    // isListLoading alone, as the flag now belongs to the newer load.
    if (!self || !m_loads.isCurrent(latest))
        co_return;
    if (failure) {
        update([](MyMissionsState &s) { s.isListLoading = false; });
        throw MissionOperationError(*failure);
    }
    QList<DisplayPinPtr> list = pageIndex == 0 ? QList<DisplayPinPtr>() : state().myMissionList;
    for (const Mission &mission : page.items)
        list.append(DisplayPin::fromMission(mission));
    // With 10 missions held and a total of 25, page 1 brings the list to 20 and more remain; page
    // 2 adds 5, and 25 >= 25 ends the paging.
    const bool all = list.size() >= page.total;
    update([&](MyMissionsState &s) {
        s.myMissionList = list;
        s.missionListIndex = pageIndex;
        s.missionListpageSize = pageSize;
        s.missionListTotalCount = page.total;
        s.allDataLoaded = all;
        s.isListLoading = false;
    });
}

void MyMissionsStore::searched(const QString &query)
{
    // Stores the text only; the list keeps its earlier results until page 0 is loaded again.
    update([&](MyMissionsState &s) { s.query = query; });
}

QCoro::Task<> MyMissionsStore::reloadLogged(const char *after)
{
    // Nothing loaded yet (a post before the list was ever shown): the first page, never a page of 0.
    const qint64 pageSize = state().missionListpageSize > 0 ? state().missionListpageSize : firstPageSize;
    try {
        QCoro::Task<> load = getMyMissions(0, pageSize);
        // getMyMissions turns whatever the request throws into MissionOperationError, so the
        // handler below covers a failed request.
        co_await std::move(load);
    } catch (const MissionOperationError &e) {
        tasklora::Logger::error(QStringLiteral("Reloading my missions after ") + QLatin1String(after)
                                + QStringLiteral(" failed: ") + e.text());
    }
}

void MyMissionsStore::startReload(const char *after)
{
    // Nobody awaits this task, and the raw pointer is read after the load has failed, so the text
    // must outlive the reload, as a string literal does.
    runMyMissionsTaskToItsEnd(reloadLogged(after));
}
