// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>

class ChatSocketService;

// Closes the session, then ends it for the whole client (sockets, then every holder that
// resets; the signed-in user's scope goes with the user). A failure to close the session is
// logged and the end runs all the same; a failure to close the sockets reaches the caller.
// `sockets` are the leaving user's chat sockets, taken by the caller from the scope when the
// logout starts: the scope, which holds them, goes with the session a moment after they close.
QCoro::Task<> logOutOfSession(QPointer<ChatSocketService> sockets);
