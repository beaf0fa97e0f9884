// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/chat/application/chat_message_provider.h"
#include "apps/client/chat/application/chat_provider.h"

class Locator;
class UserScope;

// The chat of a signed-in user's scope: the sockets, the chat lists (also the bars' unread
// source) and the open conversations. The scope deletes them in that order, so the sockets are
// closed before anything that listened to them goes.
void addChatStores(UserScope &scope, Locator &locator);

// What the chat lists and a conversation are built from: the registered services, the scope's
// user and its own sockets and chat lists.
ChatProvider::Dependencies chatListDependencies(Locator &locator, const QString &userId, ChatSocketService *sockets);
ChatMessageProvider::Dependencies conversationDependencies(Locator &locator, const QString &userId,
                                                           ChatSocketService *sockets, ChatProvider *chatList);
