// SPDX-License-Identifier: MIT
#include "app_config.h"
#include "environment.h"
#include "http/http_client.h"

namespace {

// A positive whole number under `key`, else `fallback`.
qint64 positiveSetting(const char *key, qint64 fallback)
{
    if (!Environment::isInitialized())
        return fallback;
    bool ok = false;
    const qint64 value = Environment::value(QString::fromLatin1(key)).value_or(QString()).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

std::chrono::milliseconds AppConfig::httpTransferTimeout()
{
    return std::chrono::seconds(positiveSetting("httpTimeoutSeconds", 30));
}

qint64 AppConfig::httpMaxJsonBytes()
{
    return positiveSetting("httpMaxJsonMiB", qint64(kWireJsonRestMaxBytes / (1024 * 1024))) * 1024 * 1024;
}

qint64 AppConfig::httpMaxRawBytes()
{
    return positiveSetting("httpMaxBytesMiB", 32) * 1024 * 1024;
}

void AppConfig::applyHttpLimits(HttpClient &client)
{
    client.setTransferTimeout(httpTransferTimeout());
    client.setMaxAnswerBytes(httpMaxJsonBytes(), httpMaxRawBytes());
}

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
