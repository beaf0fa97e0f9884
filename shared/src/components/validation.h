// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// Form validators. Each takes the field's text and returns nothing when it is
// valid, else the message already translated into the current locale.
class Validation {
public:
    using Clock = std::function<QDate()>;

    static std::optional<QString> validateEmail(const std::optional<QString> &text);
    // Ten digits, or "+" and the 8 to 15 digits of an international number.
    static std::optional<QString> phone(const std::optional<QString> &text);
    static bool isInternationalPhoneLength(qsizetype digits);
    static std::optional<QString> validateBirthday(const std::optional<QString> &text);
    static std::optional<QString> validateDouble(const std::optional<QString> &text);

    static bool isNullOrTrimEmpty(const std::optional<QString> &text);

    // The local date used by the birthday check; tests set a fixed day.
    // An empty function restores the system clock.
    static void setClock(Clock clock);
    static QDate today();
};

// The same validators for QML; an empty string means valid.
class ValidationQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Validation)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString validateEmail(const QString &text) const;
    Q_INVOKABLE QString phone(const QString &text) const;
    Q_INVOKABLE QString validateBirthday(const QString &text) const;
    Q_INVOKABLE QString validateDouble(const QString &text) const;
};
