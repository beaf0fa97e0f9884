// SPDX-License-Identifier: MIT
#include "client_app_config.h"

#include "services/config/environment.h"

#include "http/origin.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>
#include <utility>

namespace {

// Turns the loaded environment into the client's addresses and checks them before start-up goes
// on. The address getters look their key up on each call and fall back to a built-in default, so a
// file overlaid later takes effect without a new object. loadSettings stacks the settings files
// and then runs validate, which throws when addressProblems finds something wrong in the list that
// addresses() builds. deploymentProblems starts from the same checks and adds the addresses that
// lead back to this machine.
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
    // Debug lines only when asked for: "logLevel=debug" in the settings, or TASKLORA_LOG_LEVEL.
    const QString asked
        = Environment::value(QStringLiteral("logLevel")).value_or(qEnvironmentVariable("TASKLORA_LOG_LEVEL")).trimmed();
    // The settings win over the variable: "logLevel=info" stays Info even with
    // TASKLORA_LOG_LEVEL=debug. Case and outer spaces do not count, and any other word gives Info.
    return asked.compare(QLatin1String("debug"), Qt::CaseInsensitive) == 0 ? logging::Level::Debug
                                                                           : logging::Level::Info;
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
    // QUrl reads a bare "myhost" without a scheme as a path, so the host is empty then.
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
    return valueOr("tileServer", backendWeb());
}

QString ClientAppConfig::geocodingServer() const
{
    return valueOr("geocodingServer", defaultGeocodingServer());
}

std::optional<QString> ClientAppConfig::addressProblem(const QString &key, const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    // A string can parse and still name no machine: in "localhost:5000" the part before the colon
    // is taken as the scheme, which leaves the host empty.
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("%1 is not a valid address: %2").arg(key, address);
    const QString scheme = url.scheme().toLower();
    const bool known = scheme == QLatin1String("https") || scheme == QLatin1String("wss")
        || scheme == QLatin1String("http") || scheme == QLatin1String("ws");
    if (!known)
        return QStringLiteral("%1 must use https or wss: %2").arg(key, address);
    // A plain address gets through only on loopback. The arg() call with several values fills all
    // places in one pass, so an escape such as "%20" inside the address is not mistaken for a
    // place marker.
    if (Origin::isPlain(url) && !Origin::isLoopback(url))
        return QStringLiteral("%1 uses %2 to another machine; use %3: %4")
            .arg(key, scheme, scheme == QLatin1String("ws") ? QStringLiteral("wss") : QStringLiteral("https"), address);
    return std::nullopt;
}

QString ClientAppConfig::userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tasklora/settings.env");
}

QList<ClientAppConfig::Address> ClientAppConfig::addresses() const
{
    // clang-format off
    const std::pair<const char *, QString> known[] = {
        {"backendWeb", backendWeb()},
        {"backendWebSocket", backendChatWebSocket()},
        {"tileServer", tileServer()},
        {"geocodingServer", geocodingServer()},
        {"humanCheckScriptUrl", humanCheckScriptUrl()},
        {"clientUrl", clientUrl()},
    };
    // clang-format on
    QList<Address> out;
    QStringList keys;
    for (const auto &[key, address] : known) {
        // Noted even when the address is left out below, because the second loop uses this list to
        // skip the known keys.
        keys << QString::fromLatin1(key);
        const bool named = Environment::value(keys.last()).has_value();
        // Tiles not named are the back end's address, checked (and named in a problem) as such.
        if (named || keys.last() != QLatin1String("tileServer"))
            out.append({keys.last(), address, named});
    }
    // The other addresses (public site, support chat, any later one): only those set, since
    // their defaults are fixed https addresses.
    static const QRegularExpression addressLike(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    QStringList others = Environment::keys();
    // Gives the extra addresses, and so the problem texts, a fixed order whatever order keys()
    // returns.
    others.sort();
    for (const QString &key : std::as_const(others)) {
        const QString value = Environment::value(key).value_or(QString()).trimmed();
        if (!keys.contains(key) && addressLike.match(value).hasMatch())
            out.append({key, value, true});
    }
    return out;
}

QStringList ClientAppConfig::addressProblems() const
{
    QStringList problems;
    for (const Address &address : addresses()) {
        if (const std::optional<QString> problem = addressProblem(address.key, address.value))
            problems << *problem;
    }
    return problems;
}

QStringList ClientAppConfig::deploymentProblems() const
{
    return deploymentProblems(Origin::systemHostsFile());
}

QStringList ClientAppConfig::deploymentProblems(const QString &hostsFile) const
{
    QStringList problems = addressProblems();
    for (const Address &address : addresses()) {
        if (!Origin::namesThisMachine(QUrl(address.value), hostsFile))
            continue;
        problems << (address.named ? QStringLiteral("%1 names this machine: %2").arg(address.key, address.value)
                                   : QStringLiteral("%1 is not set, and its default names this machine: %2")
                                         .arg(address.key, address.value));
    }
    return problems;
}

void ClientAppConfig::loadSettings(const QString &bundledFile)
{
    // The order decides which value wins: each overlay goes over what was loaded before it. The
    // result for the user's own file is ignored because that file is optional; the one handed over
    // below must load.
    Environment::load(bundledFile);
    Environment::overlay(userSettingsPath());
    const QString handedOver = qEnvironmentVariable("TASKLORA_SETTINGS");
    // Named but gone: never fall back to the bundled addresses, which name another port.
    if (!handedOver.isEmpty() && !Environment::overlay(handedOver))
        throw EnvironmentFileError("settings file missing: " + handedOver.toStdString());
    // A temporary object is enough, since the getters read the shared environment and the object
    // holds no settings itself. This has to come after the last overlay, or an address from a
    // later file would go unchecked.
    ClientAppConfig().validate();
}

void ClientAppConfig::validate() const
{
    const QStringList problems = addressProblems();
    if (problems.isEmpty())
        return;
    // The message names the places a bad value can come from, in load order, and lists the user's
    // file whether or not it exists. All problems go into one exception, so they can be corrected
    // together.
    QStringList files{QStringLiteral("envs/.env"), userSettingsPath()};
    if (const QString handedOver = qEnvironmentVariable("TASKLORA_SETTINGS"); !handedOver.isEmpty())
        files << handedOver;
    throw std::runtime_error(("Invalid configuration in the settings (" + files.join(QStringLiteral(", "))
                              + "): " + problems.join(QStringLiteral("; ")))
                                 .toStdString());
}
