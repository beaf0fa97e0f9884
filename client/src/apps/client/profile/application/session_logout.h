// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>

// Closes the session, then ends it for the whole client (sockets, then every holder that
// resets; the signed-in user's scope goes with the user). A failure to close the session is
// logged and the end runs all the same; a failure to close the sockets reaches the caller.
QCoro::Task<> logOutOfSession();
