// SPDX-License-Identifier: MIT
#include "mission_state_views.h"

#include "mission_provider.h"

MissionOpenMissionSource::MissionOpenMissionSource(MissionProvider &missions, QObject *parent)
    : OpenMissionSource(parent), m_missions(missions)
{
    connect(&missions, &MissionProvider::stateChanged, this, &OpenMissionSource::stateChanged);
}

std::optional<Mission> MissionOpenMissionSource::openMission() const
{
    return m_missions.state().mission;
}

bool MissionOpenMissionSource::isLoading() const
{
    return m_missions.state().isLoading;
}

QCoro::Task<std::optional<Mission>> MissionOpenMissionSource::getMission(QString missionId)
{
    QCoro::Task<std::optional<Mission>> load = m_missions.getMission(std::move(missionId));
    co_return co_await std::move(load);
}

ChatMissionContext::Snapshot MissionChatContext::missionContext() const
{
    const MissionState &state = m_missions.state();
    Snapshot snapshot;
    snapshot.hasLinkMission = state.hasLinkMission;
    snapshot.mission = state.mission;
    if (state.missionRequestLinks)
        snapshot.missionRequestLinks
            = PageList<MissionLink>{state.missionRequestLinks->size(), *state.missionRequestLinks};
    return snapshot;
}

QCoro::Task<> MissionChatSelection::loadChatMission(QString missionId)
{
    QCoro::Task<std::optional<Mission>> load = m_missions.getMission(std::move(missionId));
    co_await std::move(load);
}

void MissionChatSelection::clearChatMission()
{
    m_missions.clearChatMissionContext();
}
