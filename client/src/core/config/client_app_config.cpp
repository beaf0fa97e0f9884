// SPDX-License-Identifier: MIT
#include "client_app_config.h"

#include "services/config/environment.h"

#include <QUrl>

namespace {

QString valueOr(const char *key, const QString &fallback)
{
    return Environment::value(QString::fromLatin1(key)).value_or(fallback);
}

} // namespace

QString ClientAppConfig::defaultBackendWeb()
{
    return QStringLiteral("http://127.0.0.1:5000");
}

QString ClientAppConfig::defaultBackendWebSocket()
{
    return QStringLiteral("ws://127.0.0.1:5000/chat/ws/chats/");
}

QString ClientAppConfig::defaultClientUrl()
{
    return QStringLiteral("http://127.0.0.1");
}

QString ClientAppConfig::defaultCloudFlareSiteKey()
{
    // The verification service's public test key that always passes; deployments set their own.
    return QStringLiteral("1x00000000000000000000AA");
}

QString ClientAppConfig::defaultHumanCheckScriptUrl()
{
    return QStringLiteral("https://challenges.cloudflare.com/turnstile/v0/api.js");
}

QString ClientAppConfig::defaultTileServer()
{
    return defaultBackendWeb();
}

QString ClientAppConfig::defaultGeocodingServer()
{
    return QStringLiteral("https://nominatim.openstreetmap.org");
}

QString ClientAppConfig::appName() const
{
    return QStringLiteral("tasklora-client");
}

logging::Level ClientAppConfig::defaultLogLevel() const
{
    return logging::Level::Debug;
}

QString ClientAppConfig::backendServiceEndpoint() const
{
    return backendWeb();
}

QString ClientAppConfig::backendWeb() const
{
    return valueOr("backendWeb", defaultBackendWeb());
}

QString ClientAppConfig::backendChatWebSocket() const
{
    return valueOr("backendWebSocket", defaultBackendWebSocket());
}

QString ClientAppConfig::clientUrl() const
{
    return valueOr("clientUrl", defaultClientUrl());
}

QString ClientAppConfig::clientHost() const
{
    return QUrl(clientUrl()).host();
}

QString ClientAppConfig::cloudFlareSiteKey() const
{
    return valueOr("cloudFlareSiteKey", defaultCloudFlareSiteKey());
}

QString ClientAppConfig::humanCheckScriptUrl() const
{
    return valueOr("humanCheckScriptUrl", defaultHumanCheckScriptUrl());
}

QString ClientAppConfig::tileServer() const
{
    return valueOr("tileServer", defaultTileServer());
}

QString ClientAppConfig::geocodingServer() const
{
    return valueOr("geocodingServer", defaultGeocodingServer());
}
