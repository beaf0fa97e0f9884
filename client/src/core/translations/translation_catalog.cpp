// SPDX-License-Identifier: MIT
#include "core/translations/translation_catalog.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QQmlEngine>

namespace {

QString codeOf(const QLocale &locale)
{
    return QLocale::languageToCode(locale.language()) + QLatin1Char('_')
        + QLocale::territoryToCode(locale.territory());
}

bool isTamazight(QLocale::Language language)
{
    switch (language) {
    case QLocale::Kabyle:
    case QLocale::CentralAtlasTamazight:
    case QLocale::StandardMoroccanTamazight:
    case QLocale::Tachelhit:
        return true;
    default:
        return false;
    }
}

} // namespace

QStringList TranslationCatalog::supportedLocales()
{
    return {QStringLiteral("en_US"), QStringLiteral("fr_FR"), QStringLiteral("ar_SA"), QStringLiteral("ta_DZ"),
            QStringLiteral("ar_DZ")};
}

bool TranslationCatalog::isSupported(const QString &code)
{
    return supportedLocales().contains(code);
}

bool TranslationCatalog::isRightToLeftLocale(const QString &code)
{
    return code == QLatin1String("ar_SA") || code == QLatin1String("ar_DZ");
}

QLocale TranslationCatalog::qLocaleFor(const QString &code)
{
    if (code == QLatin1String("en_US"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (code == QLatin1String("fr_FR"))
        return QLocale(QLocale::French, QLocale::France);
    if (code == QLatin1String("ar_SA"))
        return QLocale(QLocale::Arabic, QLocale::SaudiArabia);
    if (code == QLatin1String("ar_DZ"))
        return QLocale(QLocale::Arabic, QLocale::Algeria);
    if (code == QLatin1String("ta_DZ"))
        return QLocale(QLocale::Kabyle, QLocale::TifinaghScript, QLocale::Algeria);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString TranslationCatalog::matchSystemLocale(const QLocale &system)
{
    // Our "ta" is Tamazight; a Tamil system must not land in it, and the
    // Tamazight languages that QLocale knows by other codes should.
    if (isTamazight(system.language()))
        return QStringLiteral("ta_DZ");
    if (system.language() == QLocale::Tamil)
        return QString::fromLatin1(fallbackLocale);

    const QString exact = codeOf(system);
    if (isSupported(exact))
        return exact;
    const QString language = QLocale::languageToCode(system.language()) + QLatin1Char('_');
    for (const QString &code : supportedLocales()) {
        if (code.startsWith(language))
            return code;
    }
    return QString::fromLatin1(fallbackLocale);
}

QString TranslationCatalog::startLocale(const QString &saved, const QLocale &system)
{
    if (isSupported(saved))
        return saved;
    return matchSystemLocale(system);
}

QString TranslationCatalog::resourcePath(const QString &code)
{
    return QStringLiteral(":/i18n/tasklora_%1.qm").arg(code);
}

TranslationCatalog::TranslationCatalog(QObject *parent)
    : QTranslator(parent)
{
}

QString TranslationCatalog::localeCode() const
{
    return m_code;
}

bool TranslationCatalog::isRightToLeft() const
{
    return isRightToLeftLocale(m_code);
}

bool TranslationCatalog::setActiveLocale(const QString &code)
{
    // QTranslator::load() drops the current table first, so refuse before it.
    if (!isSupported(code) || !QFile::exists(resourcePath(code)))
        return false;
    if (code == m_code && m_installed)
        return true;
    if (!load(resourcePath(code)))
        return false;

    m_code = code;
    {
        QMutexLocker lock(&m_missingMutex);
        m_reportedMissing.clear();
    }
    if (!m_installed && QCoreApplication::instance())
        m_installed = QCoreApplication::installTranslator(this);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        app->setLayoutDirection(isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    m_engines.removeAll(nullptr);
    for (const QPointer<QQmlEngine> &engine : std::as_const(m_engines))
        engine->retranslate();
    emit localeChanged();
    return true;
}

void TranslationCatalog::registerEngine(QQmlEngine *engine)
{
    if (engine && !m_engines.contains(engine))
        m_engines.append(engine);
}

void TranslationCatalog::unregisterEngine(QQmlEngine *engine)
{
    m_engines.removeAll(engine);
}

QString TranslationCatalog::translate(const char *context, const char *sourceText, const char *disambiguation,
                                      int n) const
{
    const QString found = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!found.isNull())
        return found;
    // Only ID lookups (qtTrId / qsTrId) are ours; Qt's own tr() texts pass on.
    const bool idLookup = (!context || !*context) && (!disambiguation || !*disambiguation);
    if (!idLookup || !sourceText || m_code.isEmpty())
        return QString();

    const QString key = QString::fromUtf8(sourceText);
    bool first = false;
    {
        QMutexLocker lock(&m_missingMutex);
        if (!m_reportedMissing.contains(key)) {
            m_reportedMissing.insert(key);
            first = true;
        }
    }
    if (first)
        qWarning().noquote() << QStringLiteral("Missing translation key: %1").arg(key);
    return key;
}
