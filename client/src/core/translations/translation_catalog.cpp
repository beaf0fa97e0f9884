// SPDX-License-Identifier: MIT
#include "core/translations/translation_catalog.h"

#include "services/localization/localization_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QReadLocker>
#include <QWriteLocker>

QString TranslationCatalog::resourcePath(const QString &code)
{
    return QStringLiteral(":/i18n/tasklora_%1.qm").arg(code);
}

QString TranslationCatalog::qtTranslationsPath()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

TranslationCatalog::TranslationCatalog(QObject *parent) : QTranslator(parent) {}

TranslationCatalog::~TranslationCatalog()
{
    for (const std::unique_ptr<QTranslator> &qt : m_qtTranslators)
        QCoreApplication::removeTranslator(qt.get());
}

QString TranslationCatalog::localeCode() const
{
    const QReadLocker lock(&m_tableLock);
    return m_code;
}

bool TranslationCatalog::isRightToLeft() const
{
    return LocalizationService::layoutDirectionOf(localeCode()) == Qt::RightToLeft;
}

bool TranslationCatalog::setActiveLocale(const QString &code)
{
    // An unknown code leaves the active table as it is.
    if (!LocalizationService::isSupported(code) || !QFile::exists(resourcePath(code)))
        return false;
    if (code == localeCode() && m_installed)
        return true;
    // Loaded beside the active table, then swapped in: never reloaded in place while installed.
    auto table = std::make_unique<QTranslator>();
    if (!table->load(resourcePath(code)))
        return false;
    {
        const QWriteLocker lock(&m_tableLock);
        std::swap(m_table, table);
        m_code = code;
    }
    table.reset();
    if (m_installed)
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
    {
        QMutexLocker lock(&m_missingMutex);
        m_reportedMissing.clear();
    }
    if (!m_installed && QCoreApplication::instance())
        m_installed = QCoreApplication::installTranslator(this);
    installQtTranslations();
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        app->setLayoutDirection(isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    m_engines.removeAll(nullptr);
    for (const QPointer<QQmlEngine> &engine : std::as_const(m_engines))
        engine->retranslate();
    emit localeChanged();
    return true;
}

void TranslationCatalog::installQtTranslations()
{
    for (const std::unique_ptr<QTranslator> &qt : m_qtTranslators)
        QCoreApplication::removeTranslator(qt.get());
    m_qtTranslators.clear();
    if (!m_installed)
        return;
    // The formatting locale, not QLocale(code): "ta_DZ" would find Tamil files. Qt ships no
    // Tamazight, so there the texts below come from our own table.
    const QLocale locale = LocalizationService::qLocale(localeCode());
    if (locale.language() == QLocale::English)
        return;
    for (const char *name : {"qtbase", "qtdeclarative"}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QLatin1String(name), QStringLiteral("_"), qtTranslationsPath())
            && QCoreApplication::installTranslator(qt.get()))
            m_qtTranslators.push_back(std::move(qt));
    }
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

bool TranslationCatalog::isEmpty() const
{
    const QReadLocker lock(&m_tableLock);
    return !m_table || m_table->isEmpty();
}

QString TranslationCatalog::translate(const char *context, const char *sourceText, const char *disambiguation,
                                      int n) const
{
    {
        const QReadLocker lock(&m_tableLock);
        if (!m_table || m_code.isEmpty())
            return QString();
        const QString found = m_table->translate(context, sourceText, disambiguation, n);
        if (!found.isNull())
            return found;
        // Qt's file dialog texts that Qt's own translations lack for our locales (all of them for
        // Tamazight). Qt's translators, installed after this one, are asked first.
        if (context && sourceText) {
            // clang-format off
            static const struct { const char *context, *source, *key; } qtTexts[] = {
                {"QPlatformTheme", "Open", "file_Dialog_Open"},
                {"QPlatformTheme", "Cancel", "Generic_Cancel"},
                {"FileDialog", "File name", "file_Dialog_File_Name"},
                {"FileDialog", "Filter", "file_Dialog_Filter"},
            };
            // clang-format on
            for (const auto &t : qtTexts) {
                if (qstrcmp(context, t.context) == 0 && qstrcmp(sourceText, t.source) == 0) {
                    const QString ours = m_table->translate("", t.key, nullptr, -1);
                    return ours.isEmpty() ? QString() : ours;
                }
            }
        }
    }
    // Only ID lookups (qtTrId / qsTrId) are ours; Qt's own tr() texts pass on.
    const bool idLookup = (!context || !*context) && (!disambiguation || !*disambiguation);
    // An empty id is "no text yet" (a label bound before its key arrives), not a missing key.
    if (!idLookup || !sourceText || !*sourceText)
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
