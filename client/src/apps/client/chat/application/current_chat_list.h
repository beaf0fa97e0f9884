// SPDX-License-Identifier: MIT
#pragma once

#include "chat_provider.h"

#include "core/scope/user_scope.h"

#include <QObject>

#include <functional>

// For the views that QML creates: `bind` gets the current scope's chat lists now and again after
// every change of scope (null while nobody is signed in), for as long as `owner` lives, so a
// view built before a sign-in reads the new user's lists and never the gone ones.
inline void followCurrentChatList(QObject *owner, std::function<void(ChatProvider *)> bind)
{
    QObject::connect(&ScopeHolder::instance(), &ScopeHolder::scopeChanged, owner,
                     [bind] { bind(ScopeHolder::current<ChatProvider>()); });
    bind(ScopeHolder::current<ChatProvider>());
}
