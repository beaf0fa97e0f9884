// SPDX-License-Identifier: MIT
#include "session_ended_hook.h"

#include "helpers/exception_text.h"
#include "services/logger/logger.h"

using tasklora::Logger;

SessionEndedHook::SessionEndedHook(QObject *parent) : QObject(parent) {}

SessionEndedHook::~SessionEndedHook() = default;

QCoro::Task<> SessionEndedHook::endSession(std::function<QCoro::Task<>()> close)
{
    try {
        co_await close();
    } catch (...) {
        Logger::error(QStringLiteral("Error during logout: ") + exceptionText(std::current_exception()));
    }
}
