// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/chat/application/chat_lifecycle_engine.h"
#include "apps/client/chat/presentation/chat_list_rows_model.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// How the chat lists are cut into sections, groups and badges. Pure functions.
namespace ChatListGrouping {

struct Group {
    QString label;
    QList<ChatSummaryPtr> chats;
};

// Groups in the order their label first occurs; chats keep list order inside a group.
QList<Group> groupBy(const QList<ChatSummaryPtr> &chats, const std::function<QString(const ChatSummary &)> &label);
QList<ChatSummaryPtr> ofPhase(const QList<ChatSummaryPtr> &chats, ChatLifecyclePhase phase);
QList<ChatSummaryPtr> ofInboxTab(const QList<ChatSummaryPtr> &chats, ChatOrigin tab);
// Sum of the chats' unread counts; a chat without an entry counts 0.
int unreadSum(const QList<ChatSummaryPtr> &chats, const QHash<QString, int> &counts);
// "" for no badge, "99+" from 100 on, in the locale's digits.
QString badgeText(int sum);

// The sidebar's mission group: the mission title, else the translated "tasklora" with the
// mission id, else the translated "tasklora" alone.
QString sidebarMissionLabel(const ChatSummary &chat);
// The phone's mission group, with its own untranslated fallbacks.
QString phoneMissionLabel(const ChatSummary &chat);
// "users/<user id>/photo/<photo id>/download", or "" (the placeholder) unless both ids are there.
QString avatarPath(const ChatSummary &chat);
// What the "My_missions" section writes to the console for each of its chats.
QString missionLogLine(const ChatSummary &chat);

// A chat's tile in either list, selecting with `origin`: its unread badge, whether it is the
// open chat, its avatar; no subtitle.
ChatListRow tileRow(const ChatSummary &chat, ChatOrigin origin, const QString &title, int depth,
                    const QHash<QString, int> &unreadCounts, const QString &currentChatId);

} // namespace ChatListGrouping
