// SPDX-License-Identifier: MIT
#include "admin_app_config.h"

#include "client_app_config.h"
#include "services/config/environment.h"

// Gives the administrator mode a fixed name, a log level that is Debug whatever the settings say,
// and a back-end address read from them.
QString AdminAppConfig::appName() const
{
    return QStringLiteral("tasklora-admin");
}

logging::Level AdminAppConfig::defaultLogLevel() const
{
    return logging::Level::Debug;
}

QString AdminAppConfig::backendServiceEndpoint() const
{
    return Environment::value(QStringLiteral("backendWeb")).value_or(ClientAppConfig::defaultBackendWeb());
}
