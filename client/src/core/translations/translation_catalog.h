// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QLocale>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

class QQmlEngine;

// The client's translation source: the ID-based table of the active locale,
// compiled from client/i18n into the resources under :/i18n. A key missing from
// the active table is shown as the key itself and logged once; there is no
// fallback to English for a single key.
//
// Beside its own table it installs Qt's translations of the locale (qtbase,
// qtdeclarative) from the system's Qt translations folder, so that Qt's own
// dialogs and buttons follow the chosen language too.
class TranslationCatalog : public QTranslator {
    Q_OBJECT
    Q_PROPERTY(QString localeCode READ localeCode NOTIFY localeChanged)
    Q_PROPERTY(bool rightToLeft READ isRightToLeft NOTIFY localeChanged)

public:
    static constexpr const char *fallbackLocale = "en_US";
    static QString resourcePath(const QString &code);
    // Where Qt's own translations are read from: the system's Qt translations folder.
    static QString qtTranslationsPath();

    explicit TranslationCatalog(QObject *parent = nullptr);
    ~TranslationCatalog() override;

    QString localeCode() const;
    bool isRightToLeft() const;

    // Loads the table of `code`, installs this translator in the application
    // (once), sets the application's layout direction and re-translates every
    // registered engine. An unsupported code changes nothing and returns false.
    bool setActiveLocale(const QString &code);

    // Engines whose bindings are re-evaluated on every switch of locale.
    void registerEngine(QQmlEngine *engine);
    void unregisterEngine(QQmlEngine *engine);

    // Called from any thread: Qt's network, QML loading and key service threads translate their
    // own texts through the installed translators while a sign-in switches the table.
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

signals:
    void localeChanged();

private:
    void installQtTranslations();

    // The active table and its code, replaced whole under the write lock: a translation under
    // way on another thread finishes on the table it started with, never on a freed one.
    mutable QReadWriteLock m_tableLock;
    std::unique_ptr<QTranslator> m_table;
    QString m_code;
    bool m_installed = false;
    std::vector<std::unique_ptr<QTranslator>> m_qtTranslators;
    QList<QPointer<QQmlEngine>> m_engines;
    mutable QMutex m_missingMutex;
    mutable QSet<QString> m_reportedMissing;
};
