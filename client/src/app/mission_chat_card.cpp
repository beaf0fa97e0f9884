// SPDX-License-Identifier: MIT
#include "mission_chat_card.h"

#include "apps/client/mission/application/mission_actions_store.h"
#include "apps/client/mission/application/open_mission_store.h"

MissionChatCard::MissionChatCard(QObject *parent)
    : ChatMissionCard(parent), m_missions(this, [this] { emit changed(); }), m_actions(this, [] {})
{
}

ChatMissionCard::Snapshot MissionChatCard::missionCard(const QString &chatId) const
{
    Snapshot snapshot;
    if (!m_missions)
        return snapshot;
    const OpenMissionState &state = m_missions->state();
    snapshot.available = true;
    snapshot.hasMission = state.mission.has_value();
    if (state.mission)
        snapshot.missionTitle = state.mission->title();
    snapshot.statusMission = state.statusMission;
    const auto entry = state.acceptedTaskloristPerChat.constFind(chatId);
    if (!chatId.isEmpty() && entry != state.acceptedTaskloristPerChat.constEnd())
        snapshot.recordedWorker = *entry;
    snapshot.busy = state.isLoading;
    return snapshot;
}

QCoro::Task<std::optional<QString>> MissionChatCard::acceptWorker(QString chatId)
{
    MissionActionsStore *missions = m_actions.get();
    if (!missions)
        co_return std::nullopt;
    QCoro::Task<std::optional<QString>> running = missions->acceptChatTasklorair(std::move(chatId));
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<QString>> MissionChatCard::dropWorker(QString chatId)
{
    MissionActionsStore *missions = m_actions.get();
    if (!missions)
        co_return std::nullopt;
    QCoro::Task<std::optional<QString>> running = missions->dropChatTasklorair(std::move(chatId));
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<QString>> MissionChatCard::dropMission(QString chatId)
{
    MissionActionsStore *missions = m_actions.get();
    if (!missions)
        co_return std::nullopt;
    QCoro::Task<std::optional<QString>> running = missions->dropChatMission(std::move(chatId));
    co_return co_await std::move(running);
}
