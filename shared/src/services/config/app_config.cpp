// SPDX-License-Identifier: MIT
#include "app_config.h"
#include "environment.h"
#include "http/http_client.h"

#include <QRegularExpression>

#include <limits>

namespace {

// Transfers take their time-out in whole milliseconds of an int; sizes are counted in qint64 bytes.
constexpr qint64 kMaxTimeoutSeconds = std::numeric_limits<int>::max() / 1000;
// positiveSetting caps a MiB count here because its callers multiply it by 1024 * 1024:
// 8796093022207 MiB is the largest count whose product still fits in a qint64.
constexpr qint64 kMaxMiB = std::numeric_limits<qint64>::max() / (1024 * 1024);

// A positive whole number under `key`, at most `max` (a larger one, however many digits it has,
// counts as `max`); else `fallback`.
qint64 positiveSetting(const char *key, qint64 fallback, qint64 max)
{
    // Environment::value throws before a load; this check lets the HTTP limits be read that early,
    // with their defaults.
    if (!Environment::isInitialized())
        return fallback;
    // A missing key becomes an empty text, which fails the digit pattern below and so gives the
    // fallback, as "-5" or "30s" do.
    const QString text = Environment::value(QString::fromLatin1(key)).value_or(QString()).trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return fallback;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // The text is known to be digits with an optional plus, so a failed conversion can only mean
    // overflow.
    if (!ok)
        return max;
    // Zero counts as unset: "0" for the time-out gives 30 seconds, not an immediate or endless
    // wait.
    return value > 0 ? std::min(value, max) : fallback;
}

} // namespace

std::chrono::milliseconds AppConfig::httpTransferTimeout()
{
    return std::chrono::seconds(positiveSetting("httpTimeoutSeconds", 30, kMaxTimeoutSeconds));
}

qint64 AppConfig::httpMaxJsonBytes()
{
    return positiveSetting("httpMaxJsonMiB", qint64(kWireJsonRestMaxBytes / (1024 * 1024)), kMaxMiB) * 1024 * 1024;
}

qint64 AppConfig::httpMaxRawBytes()
{
    return positiveSetting("httpMaxBytesMiB", 32, kMaxMiB) * 1024 * 1024;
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
    // The static is set by the first call that succeeds. A call before the load throws and leaves
    // it unset, so a later call tries again; once set, a later overlay or reset no longer changes
    // the mode.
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
