// SPDX-License-Identifier: MIT
#include "core/translations/translation_catalog.h"

#include "services/localization/localization_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QQmlEngine>

QString TranslationCatalog::resourcePath(const QString &code)
{
    return QStringLiteral(":/i18n/tasklora_%1.qm").arg(code);
}

TranslationCatalog::TranslationCatalog(QObject *parent) : QTranslator(parent) {}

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
