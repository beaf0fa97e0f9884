// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/chat_conversation_links.h"
#include "core/links/chat_mission_selection.h"
#include "core/links/open_mission_source.h"
#include "core/scope/scoped_store.h"

class MissionProvider;

// The one open mission of the current scope's mission holder, as the profile views read it.
// It follows the scope: after a sign-in it reads the new user's holder.
class MissionOpenMissionSource : public OpenMissionSource {
    Q_OBJECT
public:
    explicit MissionOpenMissionSource(QObject *parent = nullptr);

    std::optional<Mission> openMission() const override;
    bool isLoading() const override;
    QCoro::Task<std::optional<Mission>> getMission(QString missionId) override;

private:
    ScopedStore<MissionProvider> m_missions;
};

// The open mission and its links of the current scope's holder, as the open conversation
// reads them.
class MissionChatContext : public ChatMissionContext {
public:
    Snapshot missionContext() const override;
};

// The selected chat's mission as the current scope's open mission, for the chat-list state.
class MissionChatSelection : public ChatMissionSelection {
public:
    QCoro::Task<> loadChatMission(QString missionId) override;
    void clearChatMission() override;
};
