// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <utility>
#include <vector>

// The language menu: display names in menu order with their locale codes.
// Choosing a language only announces the code; the localization service
// applies it (and ignores the locale already in force).
class LanguageSelectorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentLocale READ currentLocale WRITE setCurrentLocale NOTIFY currentLocaleChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentLocaleChanged)
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(QStringList locales READ locales CONSTANT)
public:
    explicit LanguageSelectorModel(QObject *parent = nullptr);

    static const std::vector<std::pair<QString, QString>> &languages();
    // First display name whose locale is `locale`; "English" when none is.
    static QString nameFor(const QString &locale);

    QString currentLocale() const { return m_locale; }
    void setCurrentLocale(const QString &locale);
    QString currentName() const { return nameFor(m_locale); }
    QStringList names() const;
    QStringList locales() const;

    Q_INVOKABLE void choose(int index);

signals:
    void currentLocaleChanged();
    void languageChosen(const QString &locale);

private:
    QString m_locale = QStringLiteral("en_US");
};
