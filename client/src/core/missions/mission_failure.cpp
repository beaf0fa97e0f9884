// SPDX-License-Identifier: MIT
#include "mission_failure.h"

#include "services/failures/failure_text.h"

// Carries a failed mission operation's message as a status and turns any caught exception into
// text or a status to show. Errors of this class answer with their own status; the rest go to the
// shared failure rules. returningText runs an operation and hands back that text instead of
// throwing.
MissionOperationError::MissionOperationError(const QString &text)
    : std::runtime_error(text.toStdString()), m_status(FailureStatus::withText(text))
{
}

// what() is fixed in the language current now, whereas text() asks the stored status again.
MissionOperationError::MissionOperationError(const FailureStatus &status)
    : std::runtime_error(status.text().toStdString()), m_status(status)
{
}

namespace missionfailure {

QString textOf(std::exception_ptr error)
{
    try {
        // Rethrowing a null pointer is undefined behaviour, so null skips to the shared rule
        // below, as other exception types do after the empty catch.
        if (error)
            std::rethrow_exception(error);
    } catch (const MissionOperationError &e) {
        return e.text();
    } catch (...) {
    }
    return failureTextOf(error);
}

FailureStatus statusOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const MissionOperationError &e) {
        return e.status();
    } catch (...) {
    }
    return FailureStatus::of(error);
}

// `work` is taken by value, so the callable and its captures live in this coroutine's frame until
// the awaited task ends.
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
