// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The decisions of the sign-in and password pages: field rules (each gives the failing
// rule's translation key, or nothing), what can be typed, when the action button is usable
// and where a successful sign-in leads.
class SignInRules {
public:
    static constexpr int usernameMaxLength = 16;

    static std::optional<QString> validateUsername(const std::optional<QString> &text);
    static std::optional<QString> validatePassword(const std::optional<QString> &text);
    // The confirmation must equal the new password exactly as typed.
    static std::optional<QString> validateConfirmation(const std::optional<QString> &confirmation,
                                                       const QString &newPasswordAsTyped);
    // The sign-in's last check of the stored password: a lower- and an upper-case letter and
    // at least 8 characters.
    static bool passwordMatchesPattern(const QString &password);

    // What the user-name field keeps of an edit: only "[a-zA-Z0-9_.]" characters and at most
    // 16 of them; an edit that breaks either keeps the previous text.
    static QString filterUsernameInput(const QString &previous, const QString &edited);

    // The sign-in button: a token, the terms ticked, nothing running.
    static bool canSignIn(bool isLoading, bool agreed, bool hasToken);
    // The password pages' buttons: a token and nothing running.
    static bool canSendPasswordRequest(bool isLoading, bool hasToken);

    // Where a successful sign-in goes: on the desktop form the "from" location (a location
    // inside the client) or "/home"; on the mobile form always "/home".
    static QString signInDestination(const QString &from, bool mobile);

    // The new password as it is sent.
    static QString normalizedPassword(const QString &typed) { return typed.trimmed(); }
};

// The same rules for QML; messages come translated, an empty text means valid.
class SignInRulesQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignInRules)
    QML_SINGLETON
    Q_PROPERTY(int usernameMaxLength READ usernameMaxLength CONSTANT)
public:
    using QObject::QObject;

    int usernameMaxLength() const { return SignInRules::usernameMaxLength; }
    Q_INVOKABLE QString validateUsername(const QString &text) const;
    Q_INVOKABLE QString validatePassword(const QString &text) const;
    Q_INVOKABLE QString validateConfirmation(const QString &confirmation, const QString &newPassword) const;
    Q_INVOKABLE bool passwordMatchesPattern(const QString &password) const
    {
        return SignInRules::passwordMatchesPattern(password);
    }
    Q_INVOKABLE QString filterUsernameInput(const QString &previous, const QString &edited) const
    {
        return SignInRules::filterUsernameInput(previous, edited);
    }
    Q_INVOKABLE bool canSignIn(bool isLoading, bool agreed, bool hasToken) const
    {
        return SignInRules::canSignIn(isLoading, agreed, hasToken);
    }
    Q_INVOKABLE bool canSendPasswordRequest(bool isLoading, bool hasToken) const
    {
        return SignInRules::canSendPasswordRequest(isLoading, hasToken);
    }
    Q_INVOKABLE QString signInDestination(const QString &from, bool mobile) const
    {
        return SignInRules::signInDestination(from, mobile);
    }
    Q_INVOKABLE QString normalizedPassword(const QString &typed) const
    {
        return SignInRules::normalizedPassword(typed);
    }
};
