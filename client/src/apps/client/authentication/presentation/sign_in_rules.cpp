// SPDX-License-Identifier: MIT
#include "sign_in_rules.h"

#include <QRegularExpression>

namespace {

QString translated(const std::optional<QString> &key)
{
    return key ? qtTrId(key->toUtf8().constData()) : QString();
}

} // namespace

std::optional<QString> SignInRules::validateUsername(const std::optional<QString> &text)
{
    static const QRegularExpression startsWithLetter(QStringLiteral("^[a-zA-Z]"));
    static const QRegularExpression whole(QStringLiteral("^[a-zA-Z](?:[a-zA-Z0-9._]{0,14}[a-zA-Z0-9])?$"));
    if (!text || text->isEmpty())
        return QStringLiteral("username_required");
    if (!startsWithLetter.match(*text).hasMatch())
        return QStringLiteral("username_start_with_letter");
    if (!whole.match(*text).hasMatch())
        return QStringLiteral("username_allowed_characters");
    return std::nullopt;
}

std::optional<QString> SignInRules::validatePassword(const std::optional<QString> &text)
{
    static const QRegularExpression upper(QStringLiteral("[A-Z]"));
    static const QRegularExpression lower(QStringLiteral("[a-z]"));
    if (!text || text->isEmpty())
        return QStringLiteral("password_required");
    if (text->size() < 8)
        return QStringLiteral("password_min_length");
    if (!upper.match(*text).hasMatch())
        return QStringLiteral("password_uppercase_required");
    if (!lower.match(*text).hasMatch())
        return QStringLiteral("password_lowercase_required");
    return std::nullopt;
}

std::optional<QString> SignInRules::validateConfirmation(const std::optional<QString> &confirmation,
                                                         const QString &newPasswordAsTyped)
{
    if (!confirmation || confirmation->isEmpty())
        return QStringLiteral("confirm_password_required");
    if (*confirmation != newPasswordAsTyped)
        return QStringLiteral("passwords_do_not_match");
    return std::nullopt;
}

bool SignInRules::passwordMatchesPattern(const QString &password)
{
    static const QRegularExpression pattern(QStringLiteral("^(?=.*[a-z])(?=.*[A-Z]).{8,}$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(password).hasMatch();
}

QString SignInRules::filterUsernameInput(const QString &previous, const QString &edited)
{
    static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9_.]*$"));
    if (edited.size() > usernameMaxLength || !allowed.match(edited).hasMatch())
        return previous;
    return edited;
}

bool SignInRules::canSignIn(bool isLoading, bool agreed, bool hasToken)
{
    return !isLoading && agreed && hasToken;
}

bool SignInRules::canSendPasswordRequest(bool isLoading, bool hasToken)
{
    return !isLoading && hasToken;
}

QString SignInRules::signInDestination(const QString &from, bool mobile)
{
    const QString home = QStringLiteral("/home");
    if (mobile || from.isEmpty())
        return home;
    // Only a location of the client itself: "/x", not "//host" or another scheme.
    if (!from.startsWith(QLatin1Char('/')) || from.startsWith(QLatin1String("//")))
        return home;
    return from;
}

QString SignInRulesQml::validateUsername(const QString &text) const
{
    return translated(SignInRules::validateUsername(text));
}

QString SignInRulesQml::validatePassword(const QString &text) const
{
    return translated(SignInRules::validatePassword(text));
}

QString SignInRulesQml::validateConfirmation(const QString &confirmation, const QString &newPassword) const
{
    return translated(SignInRules::validateConfirmation(confirmation, newPassword));
}
