// SPDX-License-Identifier: MIT
// The chat pages' decisions: the action card's table, the header's names, how the sidebar and
// the phone list cut the chats into sections, groups and badges; then the same models over the
// client's real registrations against the test back end: a chat's mission opened by its
// selection, the card's accept and drop going through the mission state, a failure shown.
#pragma once

#include "apps/client/chat/presentation/chat_list_rows_model.h"
#include "test_backend.h"

#include <QObject>

#include <memory>

using testbackend::TestBackend;

inline QStringList keysOf(const QList<ChatListRow> &rows)
{
    QStringList out;
    for (const ChatListRow &r : rows)
        out << r.key;
    return out;
}

class ChatPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> backend;
    QObject root;

    // The client's registrations against a fresh seeded back end, signed in as `login`.
    void signIn(const QString &login, const QString &password);

private slots:
    void cleanup();

    void cardTable_data();
    void cardTable();
    void cardTitleAndLabels();

    void otherUserName_data();
    void otherUserName();

    void lastMessageTime_data();
    void lastMessageTime();
    void lastMessageSubtitle();

    void badges_data();
    void badges();
    void sidebarSectionsAndGroups();
    void sidebarArchive();
    void phoneTabsGroupsAndArchive();

    void modelsUpdateInPlace();
    void selectingAChatOpensItsMission();
    void theCardAcceptsAndDropsThroughTheMissionState();
    void theWorkerGivesUp();
    void theHeaderAndCardReadTheChatsOwnMission();
    void theCardFollowsTheRoleInAnActiveChat_data();
    void theCardFollowsTheRoleInAnActiveChat();
};
