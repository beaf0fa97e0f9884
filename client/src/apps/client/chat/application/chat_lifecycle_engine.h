// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/chat_lifecycle_phase.h"

#include "model/chat.h"
#include "model/mission.h"
#include "model/mission_link.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One chat with everything loaded for it; built by buildChatLinkRow, read by resolveChatLists.
struct ChatLinkRow {
    std::optional<MissionLink> currentLink; // the user's own request link on this chat
    Chat chat;
    std::optional<Mission> mission;
    QList<MissionLink> missionLinks;
    DateTime activityAt;
    QString missionId; // possibly empty
    std::optional<QString> missionTitle;
    QString title;
    std::optional<QString> counterpartyUserId;
    std::optional<QString> counterpartyPhotoId;
};

// One row of the chat lists. Rows have no value equality: every reload yields new ones, so a
// list of them is compared by identity (shared pointers).
struct ChatSummary {
    QString chatId;
    QString title;
    std::optional<QString> missionId;
    std::optional<QString> missionTitle;
    QString subtitle;
    ChatOrigin origin = ChatOrigin::requests;
    ChatLifecyclePhase phase = ChatLifecyclePhase::request;
    ChatOrigin inboxTab = ChatOrigin::requests;
    std::optional<QString> groupMissionId;
    DateTime activityAt;
    std::optional<QString> counterpartyUserId;
    std::optional<QString> counterpartyPhotoId;
    // The chat's last message, kept current by live frames; the list formats it when drawn.
    std::optional<DateTime> lastMessageAt;
};
using ChatSummaryPtr = std::shared_ptr<const ChatSummary>;

struct ResolvedChatLists {
    QList<ChatSummaryPtr> chats; // not archived, newest first
    QList<ChatSummaryPtr> archivedChats; // newest first
    QHash<QString, QString> chatIdAliases;
    QStringList chatIds; // in row order, each once
};

// The counterparty when the chat names nobody else: a title and who it is.
struct ChatCounterparty {
    QString title;
    std::optional<QString> userId;
    std::optional<QString> photoId;
    friend bool operator==(const ChatCounterparty &, const ChatCounterparty &) = default;
};

// Puts each chat into requests, the user's missions or the archive. Pure functions; the only
// output is one info line per resolved chat.
class ChatLifecycleEngine {
public:
    static ChatLifecyclePhase resolve(const Chat &chat, const std::optional<MissionLink> &currentLink,
                                      const QString &currentUserId, const std::optional<Mission> &mission,
                                      const QList<MissionLink> &missionLinks);
    static bool isArchived(const Chat &chat, const std::optional<MissionLink> &currentLink,
                           const QString &currentUserId, const std::optional<Mission> &mission,
                           const QList<MissionLink> &missionLinks);
    static bool isRequest(const QString &currentUserId, const std::optional<MissionLink> &currentLink,
                          const std::optional<Mission> &mission);
};

namespace ChatListResolution {

ResolvedChatLists resolveChatLists(const std::optional<QString> &currentUserId, const QList<ChatLinkRow> &rows);
DateTime activityAtForRow(const Chat &chat, const std::optional<MissionLink> &currentLink);
std::optional<MissionLink> missionLinkForCurrentUser(const QString &chatId, const std::optional<QString> &currentUserId,
                                                     const std::optional<Mission> &mission,
                                                     const QList<MissionLink> &ownLinks);
// Returns a or b.
const MissionLink &preferMissionLink(const MissionLink &a, const MissionLink &b, const QString &currentUserId);
QString missionIdForChatResolution(const Chat &chat, const std::optional<QString> &currentUserId,
                                   const QList<MissionLink> &ownLinks);
ChatOrigin inboxTabForSummary(ChatLifecyclePhase phase, const std::optional<MissionLink> &currentLink,
                              const QString &currentUserId);
QString effectiveMissionIdForChat(const Chat &chat, const std::optional<QString> &currentUserId,
                                  const QList<MissionLink> &ownLinks);
ChatLinkRow buildChatLinkRow(const Chat &chat, const std::optional<QString> &currentUserId,
                             const std::optional<MissionLink> &currentLink, const std::optional<Mission> &mission,
                             const QList<MissionLink> &missionLinks);
std::optional<ChatParticipant> otherChatParticipant(const Chat &chat, const std::optional<QString> &currentUserId);
QString displayNameFromParticipant(const ChatParticipant &participant);
QString displayNameFromLimitedUser(const LimitedUser &user);
ChatCounterparty counterpartyFallback(const Chat &chat, const std::optional<QString> &currentUserId,
                                      const std::optional<MissionLink> &currentLink,
                                      const std::optional<Mission> &mission);
// "2024-05-03 10:11:00.000Z": the last-message time as the list shows it.
QString lastMessageTimeText(const DateTime &time);

} // namespace ChatListResolution
