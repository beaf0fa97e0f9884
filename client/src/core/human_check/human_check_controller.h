// SPDX-License-Identifier: MIT
#pragma once

#include "human_check_bridge.h"
#include "human_check_settings.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>

// The C++ side of the human-verification challenge shown in a web view: it builds the
// challenge page, decides which navigations the view may follow, receives the token, errors
// and expiry from the page and asks the page to start a new challenge.
class HumanCheckController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Preset preset READ preset WRITE setPreset NOTIFY settingsChanged)
    Q_PROPERTY(QString siteKey READ siteKey WRITE setSiteKey NOTIFY settingsChanged)
    Q_PROPERTY(QUrl baseUrl READ baseUrl WRITE setBaseUrl NOTIFY settingsChanged)
    Q_PROPERTY(QUrl scriptUrl READ scriptUrl WRITE setScriptUrl NOTIFY settingsChanged)
    Q_PROPERTY(QString pageLanguage READ pageLanguage NOTIFY settingsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY settingsChanged)
    Q_PROPERTY(bool refreshOnExpiry READ refreshOnExpiry NOTIFY settingsChanged)
    Q_PROPERTY(QString token READ token NOTIFY tokenChanged)
    Q_PROPERTY(int refreshCount READ refreshCount NOTIFY refreshed)
    // The challenge's script could not be fetched (its server cannot be reached) or did not
    // start within loadTimeout(): the form says so and offers retryLoad() in its place.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    Q_PROPERTY(QObject *bridge READ bridge CONSTANT)
public:
    // A token from the page is taken only as [A-Za-z0-9._:-]{1,4096}.
    static bool isAcceptableToken(const QString &token);
    // The render parameters of each form that shows a challenge.
    enum Preset { DesktopSignIn, MobileSignIn, PasswordForm, DesktopPayment, MobilePayment };
    Q_ENUM(Preset)

    // Where new controllers take the site key, base address and script address from
    // (the client's configuration); tests set their own.
    using SettingsSource = std::function<HumanCheckSettings()>;
    static void setSettingsSource(SettingsSource source);
    static HumanCheckSettings configuredSettings();

    explicit HumanCheckController(QObject *parent = nullptr);

    Preset preset() const { return m_preset; }
    void setPreset(Preset preset);
    QString siteKey() const { return m_settings.siteKey; }
    void setSiteKey(const QString &key);
    QUrl baseUrl() const { return m_settings.baseUrl; }
    void setBaseUrl(const QUrl &url);
    QUrl scriptUrl() const { return m_settings.scriptUrl; }
    void setScriptUrl(const QUrl &url);
    const HumanCheckSettings &settings() const { return m_settings; }
    QString pageLanguage() const { return m_settings.pageLanguage; }
    // The tag of one of the client's locale codes ("ar_DZ" -> "ar-DZ"); "ta_DZ" is Tamazight
    // ("zgh-DZ"), not Tamil. Empty for an empty code.
    static QString languageTag(const QString &localeCode);

    // A site key, an http(s) base address and an http(s) script address are set.
    bool ready() const;
    // The sign-in and payment forms start a new challenge when a token expires; the password
    // forms do not.
    bool refreshOnExpiry() const { return m_preset != PasswordForm; }
    // The challenge's own token; empty before one is issued and after a refresh.
    QString token() const { return m_token; }
    int refreshCount() const { return m_refreshCount; }
    QObject *bridge() const { return m_bridge; }

    // The page to load with `baseUrl` as its address; the view follows exactly one main-frame
    // navigation after this call (the load itself).
    Q_INVOKABLE QString beginLoad();
    // Whether the view may follow a navigation: the page's own load, and inside the page only
    // frames of the challenge service (same origin as the script).
    Q_INVOKABLE bool acceptsNavigation(const QUrl &url, bool mainFrame);

    // Discards the challenge's token and starts a new challenge.
    Q_INVOKABLE void refresh();

    bool loadFailed() const { return m_loadFailed; }
    // Loads the page again (its view answers reloadRequested by calling beginLoad()).
    Q_INVOKABLE void retryLoad();
    // How long the page may take until the challenge's script has started.
    static std::chrono::milliseconds loadTimeout();
    static void setLoadTimeout(std::chrono::milliseconds timeout);
    static constexpr std::chrono::milliseconds defaultLoadTimeout{20000};

    // The challenge page for these settings: the script loaded explicitly, the render
    // parameters as one JSON object, events sent over the web channel object "humanCheck".
    static QString pageHtml(const HumanCheckSettings &settings, const QString &webChannelScript);
    // The script address with the explicit-render and onload parameters added.
    static QUrl scriptUrlWithCallback(const QUrl &scriptUrl);
    // The settings of a preset over the configured site key and addresses.
    static HumanCheckSettings withPreset(HumanCheckSettings settings, Preset preset);
    // The action label sent with a challenge: the service takes only letters, digits, "-" and
    // "_" (at most 32), so a label it would refuse falls back to `fallback`.
    static QString actionLabel(const QString &label, const QString &fallback);

    static constexpr const char *channelObjectName = "humanCheck";

signals:
    void settingsChanged();
    void tokenChanged();
    void tokenIssued(const QString &token);
    void errorOccurred(const QString &code);
    void expired();
    void refreshed();
    void loadFailedChanged();
    // To the view: load the page again.
    void reloadRequested();

private:
    void onToken(const QString &token);
    void onError(const QString &code);
    void onExpired();
    void setToken(const QString &token);
    void setLoadFailed(bool failed);

    Preset m_preset = DesktopSignIn;
    HumanCheckSettings m_settings;
    HumanCheckBridge *m_bridge;
    QString m_token;
    int m_refreshCount = 0;
    bool m_loadPending = false;
    bool m_loadFailed = false;
    // Runs from each load until the script reports that it started.
    QTimer m_loadWait;
};
