// SPDX-License-Identifier: MIT
#pragma once

#include "app_mode.h"
#include "services/logger/logger.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class HttpClient;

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

    // HTTP limits of the back-end clients, from the environment when loaded ("httpTimeoutSeconds",
    // default 30; "httpMaxJsonMiB", default 64; "httpMaxBytesMiB", default 32). A value too large
    // to hold counts as the largest one that can be (a time-out of 2147483 s), never wraps.
    static std::chrono::milliseconds httpTransferTimeout();
    static qint64 httpMaxJsonBytes();
    static qint64 httpMaxRawBytes();
    // Applies them to a client.
    static void applyHttpLimits(HttpClient &client);

    // Runs `step` once when the mode is `mode`.
    static void runOn(AppMode mode, const std::function<void()> &step);

    // "admin" exactly gives admin; anything else, or nothing, gives client.
    static AppMode parseAppMode(const std::optional<QString> &value);
};
