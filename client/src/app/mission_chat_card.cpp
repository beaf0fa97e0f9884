// SPDX-License-Identifier: MIT
#include "mission_chat_card.h"

#include "apps/client/mission/application/mission_actions_store.h"
#include "apps/client/mission/application/open_mission_store.h"

// Gives the chat a view of the scope's open mission and passes its worker and mission actions on
// to the actions store. A change in the mission store is re-emitted as changed(), upon which a
// reader can take a new snapshot; the actions store's changes emit nothing. Both stores can be
// absent when nobody is signed in, so each use checks for that first.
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
    // Set even when no mission is open: available tells that the store exists, hasMission that it
    // holds a mission.
    snapshot.available = true;
    snapshot.hasMission = state.mission.has_value();
    if (state.mission) {
        snapshot.missionId = state.mission->id();
        snapshot.posterId = state.mission->proposalUser().id();
        snapshot.missionTitle = state.mission->title();
    }
    snapshot.statusMission = state.statusMission;
    // The worker is looked up per chat; an empty chatId or one without an entry leaves
    // recordedWorker unset.
    const auto entry = state.acceptedTaskloristPerChat.constFind(chatId);
    if (!chatId.isEmpty() && entry != state.acceptedTaskloristPerChat.constEnd())
        snapshot.recordedWorker = *entry;
    snapshot.busy = state.isLoading;
    return snapshot;
}

namespace {

using ChatAction = QCoro::Task<std::optional<QString>> (MissionActionsStore::*)(QString);

// None once the scope's actions are gone (signed out).
QCoro::Task<std::optional<QString>> runChatAction(MissionActionsStore *actions, ChatAction action, QString chatId)
{
    if (!actions)
        co_return std::nullopt;
    // The store is checked and called before the first suspension, so the raw pointer is not used
    // after a wait.
    QCoro::Task<std::optional<QString>> running = (actions->*action)(std::move(chatId));
    co_return co_await std::move(running);
}

} // namespace

QCoro::Task<std::optional<QString>> MissionChatCard::acceptWorker(QString chatId)
{
    return runChatAction(m_actions.get(), &MissionActionsStore::acceptChatTasklorair, std::move(chatId));
}

QCoro::Task<std::optional<QString>> MissionChatCard::dropWorker(QString chatId)
{
    return runChatAction(m_actions.get(), &MissionActionsStore::dropChatTasklorair, std::move(chatId));
}

QCoro::Task<std::optional<QString>> MissionChatCard::dropMission(QString chatId)
{
    return runChatAction(m_actions.get(), &MissionActionsStore::dropChatMission, std::move(chatId));
}
