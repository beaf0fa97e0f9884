// SPDX-License-Identifier: MIT
#include "app_config.h"
#include "environment.h"

AppMode AppConfig::parseAppMode(const std::optional<QString> &value)
{
    return value && *value == QLatin1String("admin") ? AppMode::admin : AppMode::client;
}

AppMode AppConfig::appMode()
{
    static const AppMode mode = parseAppMode(Environment::value(QStringLiteral("APP_MODE")));
    return mode;
}

QString AppConfig::clientId()
{
    static const QString id = Environment::value(QStringLiteral("CLIENT_ID")).value_or(QString());
    return id;
}

QString AppConfig::clientSecret()
{
    static const QString secret = Environment::value(QStringLiteral("CLIENT_SECRET")).value_or(QString());
    return secret;
}

void AppConfig::runOn(AppMode mode, const std::function<void()> &step)
{
    if (appMode() == mode)
        step();
}
