// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>

#include <algorithm>
#include <functional>
#include <initializer_list>

// Compares a fixed target platform with the list a caller passes and runs the caller's step, plain
// or as a coroutine, when the platform is listed. With an empty list the step is skipped.
enum class RuntimePlatform { windows, web, android, ios, macos };

// Runs a step only on listed target platforms. This build is the Windows target.
class RuntimePlatformHelper {
public:
    static constexpr RuntimePlatform current() { return RuntimePlatform::windows; }

    static bool isCurrent(std::initializer_list<RuntimePlatform> platforms)
    {
        return std::find(platforms.begin(), platforms.end(), current()) != platforms.end();
    }

    static void runOn(std::initializer_list<RuntimePlatform> platforms, const std::function<void()> &step)
    {
        if (isCurrent(platforms))
            step();
    }

    // The step is taken by value so that the coroutine frame owns it while the awaited task is
    // suspended. The list does not own its elements, so it must be read before the first
    // suspension, as it is here.
    static QCoro::Task<> runOnAsync(std::initializer_list<RuntimePlatform> platforms,
                                    std::function<QCoro::Task<>()> step)
    {
        if (isCurrent(platforms))
            co_await step();
    }
};
