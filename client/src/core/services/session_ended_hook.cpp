// SPDX-License-Identifier: MIT
#include "session_ended_hook.h"

#include "helpers/exception_text.h"
#include "services/logger/logger.h"

using tasklora::Logger;

SessionEndedHook::SessionEndedHook(QObject *parent) : QObject(parent) {}

SessionEndedHook::~SessionEndedHook() = default;

QCoro::Task<> SessionEndedHook::endSession(std::function<QCoro::Task<>()> close)
{
    std::exception_ptr error;
    try {
        QCoro::Task<> closing = close();
        co_await std::move(closing);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        Logger::error(QStringLiteral("Error during logout: ") + exceptionText(error));
}
