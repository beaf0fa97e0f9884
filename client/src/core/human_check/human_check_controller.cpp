// SPDX-License-Identifier: MIT
#include "human_check_controller.h"

#include "http/origin.h"
#include "services/config/environment.h"
#include "services/localization/localization_service.h"
#include "services/logger/logger.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// Builds the challenge page from configured settings and turns what the page reports into a token,
// errors, expiry and a load state. A view calls beginLoad(), which arms one main-frame navigation
// and the load timer, then asks acceptsNavigation() about each address. Page events come through
// the bridge to onToken(), onError() and onExpired(), and refresh() goes back the same way to
// reset the challenge. The settings source and load timeout are shared by the controllers of the
// process. This name is both the callback given in the script's address and the function the page
// defines, so the two must stay equal.
const QString onloadCallback = QStringLiteral("taskloraHumanCheckReady");

// Returned by reference so that setSettingsSource() can write through it. It starts as an empty
// function, which configuredSettings() takes as "read the environment".
HumanCheckController::SettingsSource &settingsSource()
{
    static HumanCheckController::SettingsSource source;
    return source;
}

std::chrono::milliseconds &configuredLoadTimeout()
{
    static std::chrono::milliseconds timeout = HumanCheckController::defaultLoadTimeout;
    return timeout;
}

// Gives nothing before the environment is set up, so a controller built that early gets an empty
// site key and is not ready() until one is set.
std::optional<QString> environmentValue(const QString &key)
{
    if (!Environment::isInitialized())
        return std::nullopt;
    return Environment::value(key);
}

bool isWebUrl(const QUrl &url)
{
    // The host check refuses text such as "localhost/page", which parses as a bare path with
    // neither scheme nor host.
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

// JSON that can sit inside a <script> element: no "</script>" or line separators survive.
QString scriptSafeJson(const QJsonObject &object)
{
    QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    json.replace(QLatin1Char('<'), QLatin1String("\\u003c"));
    json.replace(QChar(0x2028), QLatin1String("\\u2028"));
    json.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return json;
}

QString readWebChannelScript()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    // With an empty script the page has no QWebChannel and cannot report anything, so the load
    // wait runs out and the load counts as failed.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

void HumanCheckController::setSettingsSource(SettingsSource source)
{
    settingsSource() = std::move(source);
}

HumanCheckSettings HumanCheckController::configuredSettings()
{
    // A source that is set replaces the environment as a whole; the two are not merged.
    if (settingsSource())
        return settingsSource()();
    HumanCheckSettings settings;
    settings.siteKey = environmentValue(QStringLiteral("cloudFlareSiteKey")).value_or(QString());
    settings.baseUrl = QUrl(environmentValue(QStringLiteral("clientUrl")).value_or(QString()));
    const QString script = environmentValue(QStringLiteral("humanCheckScriptUrl")).value_or(QString());
    // An empty value keeps the default script address; assigning it would leave an invalid one and
    // make ready() false.
    if (!script.isEmpty())
        settings.scriptUrl = QUrl(script);
    return settings;
}

QString HumanCheckController::languageTag(const QString &localeCode)
{
    if (localeCode.isEmpty())
        return {};
    // The country is the code's own: Qt has no Algerian Tamazight and would answer Morocco.
    const QString country = localeCode.section(QLatin1Char('_'), 1);
    // A code without "_" has no country part and gives the language alone.
    const QString language = QLocale::languageToCode(LocalizationService::qLocale(localeCode).language());
    return country.isEmpty() ? language : language + QLatin1Char('-') + country;
}

// The preset applied here must match the initial value of m_preset: setPreset() returns early for
// an equal preset and would otherwise leave the wrong parameters in place.
HumanCheckController::HumanCheckController(QObject *parent)
    : QObject(parent), m_settings(withPreset(configuredSettings(), DesktopSignIn)), m_bridge(new HumanCheckBridge(this))
{
    connect(m_bridge, &HumanCheckBridge::tokenReported, this, &HumanCheckController::onToken);
    connect(m_bridge, &HumanCheckBridge::errorReported, this, &HumanCheckController::onError);
    connect(m_bridge, &HumanCheckBridge::expiryReported, this, &HumanCheckController::onExpired);
    m_loadWait.setSingleShot(true);
    connect(m_bridge, &HumanCheckBridge::scriptLoaded, this, [this] {
        m_loadWait.stop();
        // A script that starts only after the timeout still takes the failure back.
        setLoadFailed(false);
    });
    // Without its script the page stays an empty box: say so instead.
    const auto failed = [this] {
        // A script error and the timeout both end here; only the first of them is logged and
        // announced.
        if (m_loadFailed)
            return;
        m_loadWait.stop();
        tasklora::Logger::error(QStringLiteral("Human check script could not load"));
        setLoadFailed(true);
    };
    connect(m_bridge, &HumanCheckBridge::scriptFailed, this, failed);
    connect(&m_loadWait, &QTimer::timeout, this, failed);
}

std::chrono::milliseconds HumanCheckController::loadTimeout()
{
    return configuredLoadTimeout();
}

void HumanCheckController::setLoadTimeout(std::chrono::milliseconds timeout)
{
    // Read when a load begins, so a wait already running keeps its old length.
    configuredLoadTimeout() = timeout;
}

HumanCheckSettings HumanCheckController::withPreset(HumanCheckSettings settings, Preset preset)
{
    // Sets the drawing parameters afresh for whichever preset was there before, but leaves the
    // site key, both addresses and the page language untouched.
    settings.size = QStringLiteral("normal");
    settings.theme = QStringLiteral("light");
    settings.language = QStringLiteral("auto");
    settings.retryIntervalMs = 8000;
    settings.refreshExpired = QStringLiteral("auto");
    switch (preset) {
    case DesktopSignIn:
        settings.action = QStringLiteral("login");
        settings.retry = QStringLiteral("auto");
        settings.refreshTimeout = QStringLiteral("auto");
        break;
    case MobileSignIn:
    case PasswordForm:
        // An empty action is left out of the render parameters by pageHtml().
        settings.action.clear();
        settings.retry = QStringLiteral("never");
        settings.refreshTimeout = QStringLiteral("manual");
        break;
    case DesktopPayment:
    case MobilePayment:
        // The label is translated, so it may hold characters the pattern refuses: "Paiement"
        // passes, while a label with a space or an accented letter becomes "Payment".
        settings.action = preset == DesktopPayment ? actionLabel(qtTrId("generic_Payment"), QStringLiteral("Payment"))
                                                   : QStringLiteral("payment-mobile");
        settings.retry = QStringLiteral("never");
        settings.refreshTimeout = QStringLiteral("manual");
        break;
    }
    return settings;
}

QString HumanCheckController::actionLabel(const QString &label, const QString &fallback)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    return allowed.match(label).hasMatch() ? label : fallback;
}

void HumanCheckController::setPreset(Preset preset)
{
    if (m_preset == preset)
        return;
    m_preset = preset;
    // Built on the current settings, not the configured ones, so a site key or address set since
    // construction survives the change.
    m_settings = withPreset(m_settings, preset);
    emit settingsChanged();
}

void HumanCheckController::setSiteKey(const QString &key)
{
    if (m_settings.siteKey == key)
        return;
    m_settings.siteKey = key;
    emit settingsChanged();
}

void HumanCheckController::setBaseUrl(const QUrl &url)
{
    if (m_settings.baseUrl == url)
        return;
    m_settings.baseUrl = url;
    emit settingsChanged();
}

void HumanCheckController::setScriptUrl(const QUrl &url)
{
    if (m_settings.scriptUrl == url)
        return;
    m_settings.scriptUrl = url;
    emit settingsChanged();
}

bool HumanCheckController::ready() const
{
    return !m_settings.siteKey.isEmpty() && isWebUrl(m_settings.baseUrl) && isWebUrl(m_settings.scriptUrl);
}

QString HumanCheckController::beginLoad()
{
    // Nothing changes when the settings are incomplete: no navigation is armed, the token stays
    // and no wait starts.
    if (!ready())
        return {};
    // Set before the page is handed out, because the view asks acceptsNavigation() as soon as it
    // loads it.
    m_loadPending = true;
    setToken({});
    m_loadWait.start(loadTimeout());
    return pageHtml(m_settings, readWebChannelScript());
}

void HumanCheckController::retryLoad()
{
    // Cleared before the reload is asked for: while the flag is set a further failure is ignored,
    // so a second failed attempt would go unreported.
    setLoadFailed(false);
    emit reloadRequested();
}

void HumanCheckController::setLoadFailed(bool failed)
{
    if (m_loadFailed == failed)
        return;
    m_loadFailed = failed;
    emit loadFailedChanged();
}

bool HumanCheckController::acceptsNavigation(const QUrl &url, bool mainFrame)
{
    if (mainFrame) {
        // Our own load arrives as the base address (or the data address that carries it).
        if (!m_loadPending)
            return false;
        // Fragments are ignored, so the base address with "#top" added still counts as the page's
        // own load.
        const bool own = url.adjusted(QUrl::RemoveFragment) == m_settings.baseUrl.adjusted(QUrl::RemoveFragment)
            || url.scheme() == QLatin1String("data");
        // The accepted load uses up the permission, and a later main-frame navigation is refused
        // even to the base address. A refused one leaves it for the load still to come.
        if (own)
            m_loadPending = false;
        return own;
    }
    if (url.scheme() == QLatin1String("about"))
        return true;
    return isWebUrl(url) && Origin::same(url, m_settings.scriptUrl);
}

void HumanCheckController::refresh()
{
    // The token goes first, so that whoever hears refreshed() no longer finds the old one. The
    // page resets its widget only if it has already drawn one.
    setToken({});
    ++m_refreshCount;
    emit m_bridge->refreshRequested();
    emit refreshed();
}

bool HumanCheckController::isAcceptableToken(const QString &token)
{
    // The page is outside our control: only a plain token may become a request header.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9._:-]{1,4096}$"));
    return form.match(token).hasMatch();
}

void HumanCheckController::onToken(const QString &token)
{
    // The pattern needs at least one character, so an empty report is refused as well and clears
    // the token held so far.
    if (!isAcceptableToken(token)) {
        tasklora::Logger::error(QStringLiteral("Human check token refused: not in the expected form"));
        setToken({});
        return;
    }
    // The same token reported twice raises no second tokenChanged(), but tokenIssued() is emitted
    // each time.
    setToken(token);
    if (!token.isEmpty())
        emit tokenIssued(token);
}

void HumanCheckController::onError(const QString &code)
{
    // The code comes from the page: not written to the log.
    tasklora::Logger::error(QStringLiteral("Human check error reported by the page"));
    // Listeners hear of the error while the old token is still held; refresh() then clears it.
    // This happens in every preset, including those whose "retry" is "never".
    emit errorOccurred(code);
    refresh();
}

void HumanCheckController::onExpired()
{
    // Cleared before expired() is emitted, so a listener cannot pick up the expired token.
    setToken({});
    emit expired();
    if (refreshOnExpiry())
        refresh();
}

void HumanCheckController::setToken(const QString &token)
{
    if (m_token == token)
        return;
    m_token = token;
    emit tokenChanged();
}

QUrl HumanCheckController::scriptUrlWithCallback(const QUrl &scriptUrl)
{
    QUrl url = scriptUrl;
    QUrlQuery query(url);
    // Removed first so that neither parameter occurs twice: "api.js?render=auto&x=1" becomes
    // "api.js?x=1&render=explicit&onload=taskloraHumanCheckReady".
    query.removeAllQueryItems(QStringLiteral("onload"));
    query.removeAllQueryItems(QStringLiteral("render"));
    query.addQueryItem(QStringLiteral("render"), QStringLiteral("explicit"));
    query.addQueryItem(QStringLiteral("onload"), onloadCallback);
    url.setQuery(query);
    return url;
}

QString HumanCheckController::pageHtml(const HumanCheckSettings &s, const QString &webChannelScript)
{
    // These become one object in the page, to which the inline script adds its callbacks. That
    // script stands before the challenge's own tag, so the onload and failure functions exist by
    // the time either can be called.
    QJsonObject options{
        {QStringLiteral("sitekey"), s.siteKey},
        {QStringLiteral("size"), s.size},
        {QStringLiteral("theme"), s.theme},
        {QStringLiteral("language"), s.language},
        {QStringLiteral("retry"), s.retry},
        {QStringLiteral("retry-interval"), s.retryIntervalMs},
        {QStringLiteral("refresh-expired"), s.refreshExpired},
        {QStringLiteral("refresh-timeout"), s.refreshTimeout},
    };
    if (!s.action.isEmpty())
        options.insert(QStringLiteral("action"), s.action);

    // Escaped for the src attribute, where the "&" between the query parameters must be written as
    // "&amp;".
    const QString script = scriptUrlWithCallback(s.scriptUrl).toString(QUrl::FullyEncoded).toHtmlEscaped();

    // The page queues events until the channel is up: the challenge may answer first.
    QString html = QStringLiteral(R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>html,body{margin:0;padding:0;background:transparent;overflow:hidden}
#challenge{display:flex;justify-content:center;align-items:center;min-height:65px}</style>
<script>%1</script>
<script>
(function () {
  var options = %2;
  var bridge = null, pending = [], widget = null;
  function send(name, args) {
    if (bridge) bridge[name].apply(bridge, args); else pending.push([name, args]);
  }
  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.%3;
    bridge.refreshRequested.connect(function () {
      if (widget !== null && window.turnstile) window.turnstile.reset(widget);
    });
    pending.splice(0).forEach(function (m) { bridge[m[0]].apply(bridge, m[1]); });
  });
  options.callback = function (token) { send('reportToken', [String(token)]); };
  options['error-callback'] = function (code) { send('reportError', [String(code)]); return true; };
  options['expired-callback'] = function () { send('reportExpired', []); };
  window.%4 = function () {
    send('reportScriptLoaded', []);
    widget = window.turnstile.render('#challenge', options);
  };
  window.%4Failed = function () { send('reportScriptFailed', []); };
})();
</script></head>
<body><div id="challenge"></div>
<script src="%5" async defer onerror="%4Failed()"></script>
</body></html>
)HTML");
    // One arg() call with all the texts fills the places in a single pass. Chained calls would
    // search the inserted texts too, and a "%2" inside the web channel script or the options would
    // be replaced.
    return html.arg(webChannelScript, scriptSafeJson(options), QLatin1String(channelObjectName), onloadCallback,
                    script);
}
