// SPDX-License-Identifier: MIT
#include "mission_state_views.h"

#include "core/scope/user_scope.h"
#include "mission_draft_store.h"
#include "open_mission_store.h"

// Passes reads and load requests about the open mission and the mission draft to the stores of the
// user's scope, keeping no mission data of its own. One class holds a ScopedStore whose callback
// becomes its stateChanged signal; the others look their store up by key on each call. Each method
// first checks that the store is there and otherwise answers none, false or an empty snapshot, or
// does nothing.
MissionOpenMissionSource::MissionOpenMissionSource(QObject *parent)
    : OpenMissionSource(parent), m_missions(this, [this] { emit stateChanged(); })
{
}

std::optional<Mission> MissionOpenMissionSource::openMission() const
{
    return m_missions ? m_missions->state().mission : std::nullopt;
}

bool MissionOpenMissionSource::isLoading() const
{
    return m_missions && m_missions->state().isLoading;
}

QCoro::Task<std::optional<Mission>> MissionOpenMissionSource::getMission(QString missionId)
{
    OpenMissionStore *missions = m_missions.get();
    if (!missions)
        co_return std::nullopt;
    QCoro::Task<std::optional<Mission>> load = missions->getMission(std::move(missionId));
    co_return co_await std::move(load);
}

QCoro::Task<std::optional<Mission>> MissionOpenMissionSource::reopenMission(QString missionId)
{
    OpenMissionStore *missions = m_missions.get();
    if (!missions)
        co_return std::nullopt;
    QCoro::Task<std::optional<Mission>> load = missions->reopenMission(std::move(missionId));
    co_return co_await std::move(load);
}

ChatMissionContext::Snapshot MissionChatContext::missionContext() const
{
    Snapshot snapshot;
    const OpenMissionStore *missions = ScopeHolder::current<OpenMissionStore>(m_key);
    if (!missions)
        return snapshot;
    const OpenMissionState &state = missions->state();
    snapshot.hasLinkMission = state.hasLinkMission;
    snapshot.mission = state.mission;
    // The store holds a plain list, so its own length goes in as the page's count: 3 links make a
    // page counting 3. Without loaded links the snapshot's field stays unset.
    if (state.missionRequestLinks)
        snapshot.missionRequestLinks
            = PageList<MissionLink>{state.missionRequestLinks->size(), *state.missionRequestLinks};
    return snapshot;
}

QCoro::Task<> MissionChatSelection::loadChatMission(QString missionId)
{
    OpenMissionStore *missions = ScopeHolder::current<OpenMissionStore>(m_key);
    if (!missions)
        co_return;
    QCoro::Task<std::optional<Mission>> load = missions->getMission(std::move(missionId));
    // The returned mission is discarded; callers see the outcome in the store's state.
    co_await std::move(load);
}

void MissionChatSelection::clearChatMission()
{
    if (OpenMissionStore *missions = ScopeHolder::current<OpenMissionStore>(m_key))
        missions->clearChatMissionContext();
}

QCoro::Task<> MissionDraftPlace::setPlace(double latitude, double longitude)
{
    const QPointer<MissionDraftStore> draft = ScopeHolder::current<MissionDraftStore>(m_key);
    // The coordinates only fill a blank draft: a place already set or an address already present
    // wins over them.
    if (!draft || draft->hasPlace() || !draft->address().isEmpty())
        co_return;
    QCoro::Task<> set = draft->updateLocationFromCoordinates(latitude, longitude);
    co_await std::move(set);
}
