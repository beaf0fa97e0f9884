// SPDX-License-Identifier: MIT
#pragma once

#include "services/config/app_config.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QtQml/qqmlregistration.h>
#include <optional>

// The client mode's configuration over the loaded "envs/.env". Every getter reads the
// environment on each call (no caching) and throws NotInitializedError before it is loaded.
class ClientAppConfig : public QObject, public AppConfig {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString backendWeb READ backendWeb CONSTANT)
    Q_PROPERTY(QString backendChatWebSocket READ backendChatWebSocket CONSTANT)
    Q_PROPERTY(QString clientUrl READ clientUrl CONSTANT)
    Q_PROPERTY(QString cloudFlareSiteKey READ cloudFlareSiteKey CONSTANT)
    Q_PROPERTY(QString humanCheckScriptUrl READ humanCheckScriptUrl CONSTANT)
    Q_PROPERTY(QString tileServer READ tileServer CONSTANT)
    Q_PROPERTY(QString geocodingServer READ geocodingServer CONSTANT)
public:
    using QObject::QObject;

    QString appName() const override;
    logging::Level defaultLogLevel() const override;
    QString backendServiceEndpoint() const override;

    QString backendWeb() const;
    QString backendChatWebSocket() const;
    QString clientUrl() const;
    // The host of clientUrl: incoming links for it are routed inside the client.
    QString clientHost() const;
    QString cloudFlareSiteKey() const;
    // The human-verification script loaded by the challenge page.
    QString humanCheckScriptUrl() const;
    // Map tiles: "{tileServer}/tile/{z}/{x}/{y}.png"; without the key, the back end's address
    // (the test back end serves them, and a deployment that names only its back end must not
    // ask another machine's loopback for tiles).
    QString tileServer() const;
    // Place search and reverse geocoding (Nominatim).
    QString geocodingServer() const;

    // The user's own settings, read over the bundled ones when present: another back end for an
    // installed client. "<config folder>/tasklora/settings.env" ($XDG_CONFIG_HOME or ~/.config).
    static QString userSettingsPath();
    // The settings as the client starts with them: the bundled file, the user's own over it, and
    // over both the file that TASKLORA_SETTINGS names (how the demo launcher hands over the port
    // of the back end it started; that file must exist). Then every address is checked.
    // Throws EnvironmentFileError or std::runtime_error (validate()); start-up stops on either.
    static void loadSettings(const QString &bundledFile);

    // Plain "http"/"ws" addresses are allowed only to this machine: a token, a password or a
    // chat frame never crosses a network in clear. Every address the settings hold is checked:
    // the known keys and any other value written as an address. One text per refused address,
    // naming its key.
    QStringList addressProblems() const;
    // Throws std::runtime_error listing the problems; start-up stops on it.
    void validate() const;
    // The problem of one address, if any.
    static std::optional<QString> addressProblem(const QString &key, const QString &address);
    // Why these settings cannot be shipped to other machines: the problems above, and every
    // address that names this machine, also through a default the settings leave in place
    // (the back end's, the chat socket's and the links' defaults are loopback). Empty for
    // settings a deployment package may carry. The package step asks this of the file it packs.
    // The names of this machine include those its hosts file (`hostsFile`, by default the
    // system's) maps to loopback or the unspecified address.
    QStringList deploymentProblems() const;
    QStringList deploymentProblems(const QString &hostsFile) const;

    // Built-in defaults, used when a key is absent.
    static QString defaultBackendWeb();
    static QString defaultBackendWebSocket();
    static QString defaultClientUrl();
    static QString defaultCloudFlareSiteKey();
    static QString defaultHumanCheckScriptUrl();
    static QString defaultGeocodingServer();

private:
    struct Address {
        QString key;
        QString value;
        bool named = false; // false: the key's default
    };
    // Every address the settings hold: the known keys (with their defaults) and any other value
    // written as an address.
    QList<Address> addresses() const;
};
