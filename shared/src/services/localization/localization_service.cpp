// SPDX-License-Identifier: MIT
#include "localization_service.h"

#include "locale_format.h"

#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/logger/logger.h"

#include <QJSEngine>
#include <QSettings>

#include <array>

namespace {

// Keeps the app's locale code and applies it. A code from init() or changeLanguage() is checked
// against one fixed table, then passed to apply(), which stores it, sets the default formatting
// locale and emits localeChanged. The table's order matters, because language-only matching takes
// the first entry that fits. init() only reads the stored choice, while changeLanguage() writes it
// and afterwards raises the restart key. init() has to run once at start, since the constructor
// sets just the fallback code and leaves the default locale alone.
struct SupportedLanguage {
    QLatin1StringView code;
    QLocale::Language language;
    QLocale::Script script;
    QLocale::Territory territory;
};

// Codes are keys, not locale names: each maps explicitly to the locale used for formatting.
const std::array<SupportedLanguage, 5> kLanguages{{
    {QLatin1StringView("en_US"), QLocale::English, QLocale::LatinScript, QLocale::UnitedStates},
    {QLatin1StringView("fr_FR"), QLocale::French, QLocale::LatinScript, QLocale::France},
    {QLatin1StringView("ar_SA"), QLocale::Arabic, QLocale::ArabicScript, QLocale::SaudiArabia},
    {QLatin1StringView("ta_DZ"), QLocale::StandardMoroccanTamazight, QLocale::TifinaghScript, QLocale::Algeria},
    {QLatin1StringView("ar_DZ"), QLocale::Arabic, QLocale::ArabicScript, QLocale::Algeria},
}};

const SupportedLanguage *find(const QString &code)
{
    for (const SupportedLanguage &l : kLanguages) {
        // The match is exact and case-sensitive: "ar_SA" is found, "ar" or "AR_SA" is not.
        if (l.code == code)
            return &l;
    }
    return nullptr;
}

} // namespace

LocalizationService::LocalizationService(QString settingsFile, QObject *parent)
    : QObject(parent), m_settingsFile(std::move(settingsFile)), m_current(fallbackLocale())
{
}

LocalizationService::~LocalizationService() = default;

LocalizationService *LocalizationService::instance()
{
    // An empty settings file selects the user's own preferences in settings(). The object is never
    // deleted.
    static LocalizationService *service = new LocalizationService(QString());
    return service;
}

LocalizationService *LocalizationService::create(QQmlEngine *, QJSEngine *)
{
    LocalizationService *service = instance();
    // Without this the QML engine would own the object it gets from create() and could delete the
    // instance that C++ callers still use.
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

const QStringList &LocalizationService::supportedLocales()
{
    static const QStringList codes = [] {
        QStringList out;
        for (const SupportedLanguage &l : kLanguages)
            out << QString(l.code);
        return out;
    }();
    return codes;
}

QString LocalizationService::fallbackLocale()
{
    return QStringLiteral("en_US");
}

bool LocalizationService::isSupported(const QString &code)
{
    return find(code) != nullptr;
}

QLocale LocalizationService::qLocale(const QString &code)
{
    const SupportedLanguage *l = find(code);
    // The fallback code is itself in the table, so the second lookup cannot return null.
    if (!l)
        l = find(fallbackLocale());
    return QLocale(l->language, l->script, l->territory);
}

Qt::LayoutDirection LocalizationService::layoutDirectionOf(const QString &code)
{
    return qLocale(code).textDirection();
}

QString LocalizationService::matchSystemLocale(const QLocale &system)
{
    // An exact pair must win over table order: Arabic with Algeria gives "ar_DZ" here, although
    // "ar_SA" comes earlier in the table.
    for (const SupportedLanguage &l : kLanguages) {
        if (system.language() == l.language && system.territory() == l.territory)
            return QString(l.code);
    }
    // Country is ignored now, so French with Canada gives "fr_FR" and Arabic with Egypt gives
    // "ar_SA", the first Arabic entry.
    for (const SupportedLanguage &l : kLanguages) {
        if (system.language() == l.language)
            return QString(l.code);
    }
    return {};
}

QString LocalizationService::storageKey()
{
    return QStringLiteral("locale");
}

QString LocalizationService::number(qint64 value)
{
    return localeformat::number(value);
}

std::unique_ptr<QSettings> LocalizationService::settings() const
{
    if (!m_settingsFile.isEmpty())
        return std::make_unique<QSettings>(m_settingsFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vexworks"),
                                       QStringLiteral("tasklora"));
}

QCoro::Task<> LocalizationService::init(QLocale system)
{
    const std::unique_ptr<QSettings> preferences = settings();
    QString code = preferences->value(storageKey()).toString();
    if (preferences->status() != QSettings::NoError)
        vexworks::Logger::warning(QStringLiteral("The chosen locale could not be read"));
    // A missing value and a stored code that is no longer in the table are handled alike, and
    // neither is overwritten in the preferences.
    if (!isSupported(code))
        code = matchSystemLocale(system);
    if (code.isEmpty())
        code = fallbackLocale();
    apply(code);
    co_return;
}

QCoro::Task<> LocalizationService::changeLanguage(QString code)
{
    Locator &locator = Locator::instance();
    QObject *context
        = locator.isRegistered<MessageHostKey>() ? locator.get<MessageHostKey>()->currentContext() : nullptr;
    // The check comes before anything is stored, so a call without a live root view leaves both
    // the preferences and the current locale untouched.
    if (!context) {
        vexworks::Logger::debug(QStringLiteral("changeLanguage: the current context is missing"));
        co_return;
    }
    if (code == m_current)
        co_return;
    if (!isSupported(code)) {
        vexworks::Logger::warning(QStringLiteral("changeLanguage: unsupported locale ") + code);
        co_return;
    }

    {
        const std::unique_ptr<QSettings> preferences = settings();
        preferences->setValue(storageKey(), code);
        // setValue() alone may only change memory; sync() forces the write, so that the status
        // below reflects it.
        preferences->sync();
        // This run still switches; only the next start will not remember it.
        if (preferences->status() != QSettings::NoError)
            vexworks::Logger::warning(QStringLiteral("The chosen locale could not be kept"));
    }
    apply(code);
    restartApp();
    co_return;
}

void LocalizationService::restartApp()
{
    // The number itself has no meaning; it only has to differ from the last one for watchers to
    // react.
    ++m_restartKey;
    Q_EMIT restartKeyChanged();
}

void LocalizationService::apply(const QString &code)
{
    // Both the code and the default locale are set before the signal, so a listener that reads
    // currentLocale or formats a number already gets the new language.
    m_current = code;
    m_defaults.set(qLocale(code));
    Q_EMIT localeChanged(code);
}
