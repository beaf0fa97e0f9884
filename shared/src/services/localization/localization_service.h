// SPDX-License-Identifier: MIT
#pragma once

#include "default_locale_keeper.h"

#include <QCoro/QCoroTask>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QJSEngine;
class QQmlEngine;
class QSettings;

// The client's locale: one of five opaque codes ("en_US", "fr_FR", "ar_SA", "ta_DZ", "ar_DZ").
// The chosen code is kept under "locale" in the per-user preferences (QSettings, not the
// encrypted store, so it works without a keyring and is read without touching it) and
// restored at start, else the system's locale matched by language and country, else by
// language alone, else "en_US". A change loads the new texts (whoever listens to
// localeChanged, e.g. the translator) and then restarts the whole view tree (restartKey).
class LocalizationService : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentLocale READ currentLocale NOTIFY localeChanged)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY localeChanged)
    Q_PROPERTY(bool rightToLeft READ isRightToLeft NOTIFY localeChanged)
    Q_PROPERTY(int restartKey READ restartKey NOTIFY restartKeyChanged)
    Q_PROPERTY(QStringList supportedLocales READ supportedLocales CONSTANT)
public:
    // `settingsFile`: an INI file for the preferences (tests); empty for the user's own.
    // No default constructor: QML must take the process-wide instance through create().
    explicit LocalizationService(QString settingsFile, QObject *parent = nullptr);
    ~LocalizationService() override;

    // The process-wide instance; create() hands it to QML as a singleton.
    static LocalizationService *instance();
    static LocalizationService *create(QQmlEngine *, QJSEngine *);

    // The five codes, in their fixed order.
    static const QStringList &supportedLocales();
    static QString fallbackLocale();
    static bool isSupported(const QString &code);
    // Formatting locale of a code; "ta_DZ" is Tamazight in Tifinagh (QLocale("ta_DZ") is Tamil).
    static QLocale qLocale(const QString &code);
    static Qt::LayoutDirection layoutDirectionOf(const QString &code);
    // The supported code of a system locale: same language and country, else the first
    // code of the same language, else the empty text.
    static QString matchSystemLocale(const QLocale &system);
    // Where the chosen code is kept.
    static QString storageKey();

    QString currentLocale() const { return m_current; }
    QLocale formattingLocale() const { return qLocale(m_current); }
    Qt::LayoutDirection layoutDirection() const { return layoutDirectionOf(m_current); }
    bool isRightToLeft() const { return layoutDirection() == Qt::RightToLeft; }
    int restartKey() const { return m_restartKey; }
    // A whole number as a view shows it, in the current locale's digits (a count, a rating).
    Q_INVOKABLE static QString number(qint64 value);

    // Start-up: the kept choice, else `system` when supported, else "en_US". Emits localeChanged.
    QCoro::Task<> init(QLocale system = QLocale::system());

    // Switches to `code`: keeps the choice, emits localeChanged, then restarts the view tree.
    // Does nothing while the root message host is not built, or when `code` is already in use.
    QCoro::Task<> changeLanguage(QString code);

    // Drops and rebuilds the whole view tree below the restart root (a new restartKey).
    void restartApp();

Q_SIGNALS:
    // Emitted before the restart, so that a direct listener has the new texts loaded in time.
    void localeChanged(const QString &code);
    void restartKeyChanged();

private:
    std::unique_ptr<QSettings> settings() const;
    void apply(const QString &code);

    QString m_settingsFile;
    QString m_current;
    int m_restartKey = 0;
    DefaultLocaleKeeper m_defaults;
};
