// SPDX-License-Identifier: MIT
#pragma once

#include "services/config/app_config.h"

// The administrator mode's configuration: only a name and the back end's address.
class AdminAppConfig : public AppConfig {
public:
    QString appName() const override;
    logging::Level defaultLogLevel() const override;
    // "backendWeb", with the client's default; throws NotInitializedError before the load.
    QString backendServiceEndpoint() const override;
};
