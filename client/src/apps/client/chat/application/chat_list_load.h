// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>

class ChatProvider;

// One load of the chat lists: the user's chats and the chats reached only through their own
// requests, with their missions, links and unread counts, resolved into the three lists and
// shown together; then the listed chats' sockets. Part of its provider, which it changes
// directly; the provider's newest load wins.
class ChatListLoad {
public:
    explicit ChatListLoad(ChatProvider &lists) : m_lists(lists) {}

    QCoro::Task<> load();

private:
    ChatProvider &m_lists;
};
