// SPDX-License-Identifier: MIT
#include "chat_list_grouping.h"

#include "services/localization/locale_format.h"

namespace ChatListGrouping {

namespace {

bool groupingHasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

QList<Group> groupBy(const QList<ChatSummaryPtr> &chats, const std::function<QString(const ChatSummary &)> &label)
{
    QList<Group> groups;
    QHash<QString, qsizetype> at;
    for (const ChatSummaryPtr &chat : chats) {
        const QString key = label(*chat);
        auto found = at.constFind(key);
        if (found == at.constEnd()) {
            found = at.insert(key, groups.size());
            groups << Group{key, {}};
        }
        groups[*found].chats << chat;
    }
    return groups;
}

QList<ChatSummaryPtr> ofPhase(const QList<ChatSummaryPtr> &chats, ChatLifecyclePhase phase)
{
    QList<ChatSummaryPtr> out;
    for (const ChatSummaryPtr &chat : chats)
        if (chat->phase == phase)
            out << chat;
    return out;
}

QList<ChatSummaryPtr> ofInboxTab(const QList<ChatSummaryPtr> &chats, ChatOrigin tab)
{
    QList<ChatSummaryPtr> out;
    for (const ChatSummaryPtr &chat : chats)
        if (chat->inboxTab == tab)
            out << chat;
    return out;
}

int unreadSum(const QList<ChatSummaryPtr> &chats, const QHash<QString, int> &counts)
{
    int sum = 0;
    for (const ChatSummaryPtr &chat : chats)
        sum += counts.value(chat->chatId, 0);
    return sum;
}

QString badgeText(int sum)
{
    if (sum <= 0)
        return {};
    return sum >= 100 ? localeformat::digits(QStringLiteral("99+")) : localeformat::number(sum);
}

QString sidebarMissionLabel(const ChatSummary &chat)
{
    if (groupingHasText(chat.missionTitle))
        return *chat.missionTitle;
    if (groupingHasText(chat.missionId))
        return qtTrId("tasklora") + QStringLiteral(", ") + *chat.missionId;
    return qtTrId("tasklora");
}

QString phoneMissionLabel(const ChatSummary &chat)
{
    if (groupingHasText(chat.missionTitle))
        return *chat.missionTitle;
    if (groupingHasText(chat.missionId))
        return QStringLiteral("Mission ") + *chat.missionId;
    return QStringLiteral("Mission");
}

QString avatarPath(const ChatSummary &chat)
{
    if (!groupingHasText(chat.counterpartyUserId) || !groupingHasText(chat.counterpartyPhotoId))
        return {};
    return QStringLiteral("users/") + *chat.counterpartyUserId + QStringLiteral("/photo/") + *chat.counterpartyPhotoId
        + QStringLiteral("/download");
}

QString missionLogLine(const ChatSummary &chat)
{
    // Ids only: the mission's title is the user's words. Absent values print as "null".
    const auto show = [](const std::optional<QString> &v) { return v ? *v : QStringLiteral("null"); };
    return QStringLiteral("chat: ") + chat.chatId + QStringLiteral(" | missionId: ") + show(chat.missionId);
}

ChatListRow tileRow(const ChatSummary &chat, ChatOrigin origin, const QString &title, int depth,
                    const QHash<QString, int> &unreadCounts, const QString &currentChatId)
{
    ChatListRow row;
    row.kind = ChatListRow::Tile;
    row.key = QStringLiteral("tile:") + QString::number(int(origin)) + QLatin1Char(':') + chat.chatId;
    row.title = title;
    row.chatId = chat.chatId;
    row.origin = int(origin);
    row.unreadCount = unreadCounts.value(chat.chatId, 0);
    row.badgeText = badgeText(row.unreadCount);
    row.current = chat.chatId == currentChatId;
    row.avatarPath = avatarPath(chat);
    row.depth = depth;
    return row;
}

} // namespace ChatListGrouping
