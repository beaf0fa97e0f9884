// SPDX-License-Identifier: MIT
#include "core/translations/translation_catalog.h"

#include "services/localization/localization_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMutexLocker>
#include <QQmlEngine>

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
    return m_code;
}

bool TranslationCatalog::isRightToLeft() const
{
    return LocalizationService::layoutDirectionOf(m_code) == Qt::RightToLeft;
}

bool TranslationCatalog::setActiveLocale(const QString &code)
{
    // QTranslator::load() drops the current table first, so refuse before it.
    if (!LocalizationService::isSupported(code) || !QFile::exists(resourcePath(code)))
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
    const QLocale locale = LocalizationService::qLocale(m_code);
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

QString TranslationCatalog::translate(const char *context, const char *sourceText, const char *disambiguation,
                                      int n) const
{
    const QString found = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!found.isNull())
        return found;
    // Qt's file dialog texts that Qt's own translations lack for our locales (all of them for
    // Tamazight). Qt's translators, installed after this one, are asked first.
    if (context && sourceText && !m_code.isEmpty()) {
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
                const QString ours = QTranslator::translate("", t.key, nullptr, -1);
                return ours.isEmpty() ? QString() : ours;
            }
        }
    }
    // Only ID lookups (qtTrId / qsTrId) are ours; Qt's own tr() texts pass on.
    const bool idLookup = (!context || !*context) && (!disambiguation || !*disambiguation);
    // An empty id is "no text yet" (a label bound before its key arrives), not a missing key.
    if (!idLookup || !sourceText || !*sourceText || m_code.isEmpty())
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
