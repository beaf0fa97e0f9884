// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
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

    // A result dialog of the forms: the page's own (it stays while the forms change), or the
    // window's host when the page leaves at once.
    struct Dialog {
        bool onHost = false;
        QString kind; // the host's kind ("success"); the page's dialog has none
        QString picture;
        QString titleKey;
        QString messageKey;
        QString messageText; // the back end's message, shown as it came
        int closeDelay = 0;
        bool dismissOnTapOutside = false;
        friend bool operator==(const Dialog &, const Dialog &) = default;
    };

    // What a page does after the back end answered, in this order: forget the used challenge
    // token, ask for a new check, show a dialog, go to a location or a named route.
    struct Answer {
        bool clearToken = false;
        bool newChallenge = false;
        std::optional<Dialog> dialog;
        QString location;
        QString routeName;
        friend bool operator==(const Answer &, const Answer &) = default;
    };

    // A press of the sign-in button, checked in this order: nothing while the button is
    // unusable (the fields keep their errors); both field rules, shown together; the password's
    // pattern (no error shown); then the request.
    struct SignInPress {
        bool fieldsChecked = false; // the errors below replace the shown ones
        std::optional<QString> usernameError;
        std::optional<QString> passwordError;
        bool send = false;
        friend bool operator==(const SignInPress &, const SignInPress &) = default;
    };
    static SignInPress pressSignIn(bool canSignIn, const QString &username, const QString &password);
    // After the sign-in's answer: a refusal spends the challenge and shows `failureTitleKey`
    // (the state holder's choice); a success goes to signInDestination().
    static Answer afterSignIn(bool signedIn, const QString &failureTitleKey, const QString &from, bool mobile);

    // A press of the new-password save, checked in this order: nothing while the button is
    // unusable; a link without its token or login says so in a dialog (the fields keep their
    // errors); the new password, trimmed once, and its trimmed confirmation against it; then
    // the request with that trimmed password.
    struct NewPasswordPress {
        bool fieldsChecked = false;
        std::optional<QString> passwordError;
        std::optional<QString> confirmError;
        std::optional<Dialog> dialog;
        bool send = false;
        QString password; // as sent
        friend bool operator==(const NewPasswordPress &, const NewPasswordPress &) = default;
    };
    static NewPasswordPress pressSaveNewPassword(bool canSave, const QString &token, const QString &login,
                                                 const QString &typed, const QString &confirmation);
    // After the new password's answer (`failure` is the back end's message): a success shows
    // on the window's host and goes to the sign-in; a failure spends the challenge.
    static Answer afterNewPassword(const std::optional<QString> &failure);

    // A press of the reset e-mail's send: nothing while the button is unusable; the address
    // (the error comes translated); then the request with the trimmed address.
    struct ResetEmailPress {
        bool fieldsChecked = false;
        QString emailError;
        bool send = false;
        QString email; // as sent
        friend bool operator==(const ResetEmailPress &, const ResetEmailPress &) = default;
    };
    static ResetEmailPress pressSendResetEmail(bool canSend, const QString &email);
    static Answer afterResetEmail(const std::optional<QString> &failure);

    // The same for QML: keys translated, errors as texts ("" for none), no dialog as null. The
    // QML calls below hand them over as untyped values, plain objects to the forms.
    static QVariantMap toMap(const Answer &answer);
    static QVariantMap toMap(const SignInPress &press);
    static QVariantMap toMap(const NewPasswordPress &press);
    static QVariantMap toMap(const ResetEmailPress &press);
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
    Q_INVOKABLE QVariant pressSignIn(bool canSignIn, const QString &username, const QString &password) const
    {
        return SignInRules::toMap(SignInRules::pressSignIn(canSignIn, username, password));
    }
    Q_INVOKABLE QVariant afterSignIn(bool signedIn, const QString &failureTitleKey, const QString &from,
                                     bool mobile) const
    {
        return SignInRules::toMap(SignInRules::afterSignIn(signedIn, failureTitleKey, from, mobile));
    }
    Q_INVOKABLE QVariant pressSaveNewPassword(bool canSave, const QString &token, const QString &login,
                                              const QString &typed, const QString &confirmation) const
    {
        return SignInRules::toMap(SignInRules::pressSaveNewPassword(canSave, token, login, typed, confirmation));
    }
    // `failure`: null on success, else the back end's message.
    Q_INVOKABLE QVariant afterNewPassword(const QVariant &failure) const
    {
        return SignInRules::toMap(SignInRules::afterNewPassword(messageOf(failure)));
    }
    Q_INVOKABLE QVariant pressSendResetEmail(bool canSend, const QString &email) const
    {
        return SignInRules::toMap(SignInRules::pressSendResetEmail(canSend, email));
    }
    Q_INVOKABLE QVariant afterResetEmail(const QVariant &failure) const
    {
        return SignInRules::toMap(SignInRules::afterResetEmail(messageOf(failure)));
    }

private:
    static std::optional<QString> messageOf(const QVariant &failure)
    {
        return failure.isNull() || !failure.isValid() ? std::nullopt : std::optional<QString>(failure.toString());
    }
};
