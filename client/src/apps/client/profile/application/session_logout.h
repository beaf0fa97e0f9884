// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>

// Closes the session, then ends it for the whole client (sockets, then every holder that
// resets; the signed-in user's scope goes with the user). The failure of the closing reaches
// the caller after the end ran.
QCoro::Task<> logOutOfSession();
