// SPDX-License-Identifier: MIT
#pragma once

#include "app_mode.h"
#include "services/logger/logger.h"

#include <QString>

#include <functional>
#include <optional>

// The configuration of the selected mode; start-up registers one in the Locator as AppConfig.
class AppConfig {
public:
    virtual ~AppConfig() = default;

    virtual QString appName() const = 0;
    virtual logging::Level defaultLogLevel() const = 0;
    virtual QString backendServiceEndpoint() const = 0;

    // Read from the loaded environment at their first read and kept for the process.
    // Before the environment is loaded they throw NotInitializedError.
    static AppMode appMode();
    static QString clientId();
    static QString clientSecret();

    // Runs `step` once when the mode is `mode`.
    static void runOn(AppMode mode, const std::function<void()> &step);

    // "admin" exactly gives admin; anything else, or nothing, gives client.
    static AppMode parseAppMode(const std::optional<QString> &value);
};
