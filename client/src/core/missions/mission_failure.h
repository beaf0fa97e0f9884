// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

// What the mission operations that fail throw: a plain error carrying the text to show.
class MissionOperationError : public std::runtime_error {
public:
    explicit MissionOperationError(const QString &text);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

namespace missionfailure {

// The text to show for a caught error, by the shared message rule: the back end's message,
// an authentication or platform failure's own text, else the translated
// "Failure_Something_went_wrong" (also when a failure carries no text: no raw key is shown).
QString textOf(std::exception_ptr error);

// Runs `work` to its end: none when it succeeded, the text to show when it failed.
QCoro::Task<std::optional<QString>> returningText(std::function<QCoro::Task<>()> work);

} // namespace missionfailure
