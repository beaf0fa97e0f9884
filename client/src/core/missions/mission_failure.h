// SPDX-License-Identifier: MIT
#pragma once

#include "services/failures/failure_status.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

// What the mission operations that fail throw: a plain error carrying what to show.
class MissionOperationError : public std::runtime_error {
public:
    explicit MissionOperationError(const QString &text);
    explicit MissionOperationError(const FailureStatus &status);
    // The text in the language current now.
    QString text() const { return m_status.text(); }
    const FailureStatus &status() const { return m_status; }

private:
    FailureStatus m_status;
};

namespace missionfailure {

// The text to show for a caught error, by the shared message rule: the back end's message,
// an authentication or platform failure's own text, else the translated
// "Failure_Something_went_wrong" (also when a failure carries no text: no raw key is shown).
QString textOf(std::exception_ptr error);

// The same, kept as a status for a screen that keeps showing it (its text follows the language).
FailureStatus statusOf(std::exception_ptr error);

// Runs `work` to its end: none when it succeeded, the text to show when it failed.
QCoro::Task<std::optional<QString>> returningText(std::function<QCoro::Task<>()> work);

} // namespace missionfailure
