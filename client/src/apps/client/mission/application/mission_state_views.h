// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/chat/application/chat_conversation_links.h"
#include "apps/client/chat/application/chat_mission_selection.h"
#include "apps/client/community/open_mission_source.h"

class MissionProvider;

// The one open mission of the mission state holder, as the profile views read it.
class MissionOpenMissionSource : public OpenMissionSource {
    Q_OBJECT
public:
    explicit MissionOpenMissionSource(MissionProvider &missions, QObject *parent = nullptr);

    std::optional<Mission> openMission() const override;
    bool isLoading() const override;
    QCoro::Task<std::optional<Mission>> getMission(QString missionId) override;

private:
    MissionProvider &m_missions;
};

// The open mission and its links, as the open conversation reads them.
class MissionChatContext : public ChatMissionContext {
public:
    explicit MissionChatContext(MissionProvider &missions) : m_missions(missions) {}
    Snapshot missionContext() const override;

private:
    MissionProvider &m_missions;
};

// The selected chat's mission as the open mission, for the chat-list state.
class MissionChatSelection : public ChatMissionSelection {
public:
    explicit MissionChatSelection(MissionProvider &missions) : m_missions(missions) {}
    QCoro::Task<> loadChatMission(QString missionId) override;
    void clearChatMission() override;

private:
    MissionProvider &m_missions;
};
