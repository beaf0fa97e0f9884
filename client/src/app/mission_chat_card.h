// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/chat_mission_card.h"
#include "core/scope/scoped_store.h"

class MissionActionsStore;
class OpenMissionStore;

// The chat's mission card over the current scope's open mission and its actions, followed across
// sign-ins.
class MissionChatCard : public ChatMissionCard {
    Q_OBJECT
public:
    explicit MissionChatCard(QObject *parent = nullptr);

    Snapshot missionCard(const QString &chatId) const override;
    QCoro::Task<std::optional<QString>> acceptWorker(QString chatId) override;
    QCoro::Task<std::optional<QString>> dropWorker(QString chatId) override;
    QCoro::Task<std::optional<QString>> dropMission(QString chatId) override;

private:
    ScopedStore<OpenMissionStore> m_missions;
    ScopedStore<MissionActionsStore> m_actions;
};
