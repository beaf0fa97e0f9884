// SPDX-License-Identifier: MIT
#include "session_ended_hook.h"

#include "helpers/exception_text.h"
#include "services/logger/logger.h"

using tasklora::Logger;

SessionEndedHook::SessionEndedHook(QObject *parent) : QObject(parent) {}

SessionEndedHook::~SessionEndedHook() = default;

QCoro::Task<> SessionEndedHook::endSession(Step closeSession, Step endForTheClient)
{
    std::exception_ptr error;
    try {
        QCoro::Task<> closing = closeSession();
        co_await std::move(closing);
    } catch (...) {
        error = std::current_exception();
    }
    // The session stays as the failure left it; the client ends it all the same.
    if (error)
        Logger::error(QStringLiteral("Error during logout: ") + exceptionText(error));
    QCoro::Task<> ending = endForTheClient();
    co_await std::move(ending);
}
