// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

class ChatRoute {
public:
    // "/chat" and "/chatView", built once.
    static const QList<Route> &routes();
    // The conversation of one chat, as other features' pages show it (its "chatId").
    static QUrl conversationView();
};
