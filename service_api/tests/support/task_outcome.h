// SPDX-License-Identifier: MIT
// Running a task to its end from a test and keeping its value or its error.
#pragma once

#include <QCoro/QCoroTask>
#include <QTest>

#include <exception>
#include <optional>
#include <stdexcept>

template<typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;

    template<typename E> std::optional<E> errorAs() const
    {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const E &e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
};

template<typename T> QCoro::Task<> captureOutcome(QCoro::Task<T> task, Outcome<T> &out)
{
    try {
        out.value = co_await std::move(task);
    } catch (...) {
        out.error = std::current_exception();
    }
    out.done = true;
}

// Runs the task on the event loop for at most 20 s (tests only: a nested loop).
template<typename T> Outcome<T> runToEnd(QCoro::Task<T> task)
{
    Outcome<T> out;
    auto runner = captureOutcome(std::move(task), out);
    if (!QTest::qWaitFor([&] { return out.done; }, 20000))
        out.error = std::make_exception_ptr(std::runtime_error("timed out"));
    return out;
}
