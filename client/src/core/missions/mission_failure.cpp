// SPDX-License-Identifier: MIT
#include "mission_failure.h"

#include "services/failures/failure_text.h"

MissionOperationError::MissionOperationError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text)
{
}

namespace missionfailure {

QString textOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const MissionOperationError &e) {
        return e.text();
    } catch (...) {
    }
    return failureTextOf(error);
}

QCoro::Task<std::optional<QString>> returningText(std::function<QCoro::Task<>()> work)
{
    std::exception_ptr error;
    try {
        QCoro::Task<> running = work();
        co_await std::move(running);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error)
        co_return std::nullopt;
    co_return textOf(error);
}

} // namespace missionfailure
