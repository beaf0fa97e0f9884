// SPDX-License-Identifier: MIT
#include "sign_in_rules.h"

#include "components/validation.h"

#include <QRegularExpression>

namespace {

// Decides what the sign-in, new-password and reset e-mail forms do, without keeping any state
// between calls. A press function checks the input and says whether to send; once the back end has
// answered, the matching after function says which dialog, challenge or destination follows.
// Inside the rules, errors are mostly translation keys, and the toMap() overloads turn them into
// texts on the way to QML. A missing key becomes an empty text, which the forms read as valid.
QString translated(const std::optional<QString> &key)
{
    return key ? qtTrId(key->toUtf8().constData()) : QString();
}

QVariant signInDialogMap(const std::optional<SignInRules::Dialog> &dialog)
{
    // A variant holding nullptr reaches QML as null; an invalid QVariant would arrive as
    // undefined.
    if (!dialog)
        return QVariant::fromValue(nullptr);
    // A message key wins over the message text, so the back end's own words are shown only when
    // the key is empty. An empty title key skips the translation and gives an empty title.
    QVariantMap map{
        {QStringLiteral("onHost"), dialog->onHost},
        {QStringLiteral("picture"), dialog->picture},
        {QStringLiteral("title"),
         translated(dialog->titleKey.isEmpty() ? std::nullopt : std::optional(dialog->titleKey))},
        {QStringLiteral("message"),
         dialog->messageKey.isEmpty() ? dialog->messageText : qtTrId(dialog->messageKey.toUtf8().constData())},
        {QStringLiteral("closeDelay"), dialog->closeDelay},
        {QStringLiteral("dismissOnTapOutside"), dialog->dismissOnTapOutside},
    };
    // The entry is left out when there is no kind, so QML then reads undefined, not an empty text.
    if (!dialog->kind.isEmpty())
        map.insert(QStringLiteral("kind"), dialog->kind);
    return map;
}

SignInRules::Dialog signInOopsDialog(const QString &titleKey, const QString &messageKey, const QString &messageText,
                                     int closeDelay, bool dismissOnTapOutside)
{
    // onHost and kind keep their defaults, which makes this a dialog of the page itself.
    SignInRules::Dialog d;
    d.picture = QStringLiteral("content/images/oops.png");
    d.titleKey = titleKey;
    d.messageKey = messageKey;
    d.messageText = messageText;
    d.closeDelay = closeDelay;
    d.dismissOnTapOutside = dismissOnTapOutside;
    return d;
}

} // namespace

std::optional<QString> SignInRules::validateUsername(const std::optional<QString> &text)
{
    static const QRegularExpression startsWithLetter(QStringLiteral("^[a-zA-Z]"));
    // One leading letter, up to 14 middle characters and a closing letter or digit make at most
    // 16, the same limit as usernameMaxLength. The group is optional, so "a" passes, while "a_"
    // fails because it ends in an underscore.
    static const QRegularExpression whole(QStringLiteral("^[a-zA-Z](?:[a-zA-Z0-9._]{0,14}[a-zA-Z0-9])?$"));
    // The first failing rule decides the message: "1_" breaks two rules but reports only the
    // missing leading letter.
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
    // Length is tested before the letters, so "abc" reports the minimum length and not the missing
    // capital. Only ASCII letters satisfy the two letter rules.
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
    // The comparison is exact, spaces and case included; a caller that wants trimmed values has to
    // trim both sides first.
    if (*confirmation != newPasswordAsTyped)
        return QStringLiteral("passwords_do_not_match");
    return std::nullopt;
}

bool SignInRules::passwordMatchesPattern(const QString &password)
{
    // The two lookaheads search from the start without consuming anything, so the letters may come
    // in either order and the dots still count the whole password. The option lets a dot match a
    // line break too.
    static const QRegularExpression pattern(QStringLiteral("^(?=.*[a-z])(?=.*[A-Z]).{8,}$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(password).hasMatch();
}

QString SignInRules::filterUsernameInput(const QString &previous, const QString &edited)
{
    static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9_.]*$"));
    // A bad edit is refused whole, not shortened: pasting "john doe" over "jo" leaves "jo". The
    // pattern accepts an empty text, so the field can be cleared, and also "1a" or "a.", which
    // validateUsername() reports later.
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

SignInRules::SignInPress SignInRules::pressSignIn(bool canSignIn, const QString &username, const QString &password)
{
    SignInPress press;
    // The untouched result has fieldsChecked false, which tells the page to leave the errors it
    // already shows.
    if (!canSignIn)
        return press;
    press.fieldsChecked = true;
    // Both rules run even if the first fails, so both errors can be shown. With "bob" and
    // "abcdefgh" the name passes, the password gives "password_uppercase_required", and send stays
    // false.
    press.usernameError = validateUsername(username);
    press.passwordError = validatePassword(password);
    press.send = !press.usernameError && !press.passwordError && passwordMatchesPattern(password);
    return press;
}

SignInRules::Answer SignInRules::afterSignIn(bool signedIn, const QString &failureTitleKey, const QString &from,
                                             bool mobile)
{
    Answer answer;
    if (signedIn) {
        // A success sets nothing but the location: no dialog and no new challenge.
        answer.location = signInDestination(from, mobile);
        return answer;
    }
    // The used token is gone: a new challenge before the next attempt.
    answer.newChallenge = true;
    // The dialog closes after 2000 and not on a tap outside. clearToken stays false here, unlike
    // in the failures of the two password pages.
    answer.dialog = signInOopsDialog(failureTitleKey, {}, {}, 2000, false);
    return answer;
}

SignInRules::NewPasswordPress SignInRules::pressSaveNewPassword(bool canSave, const QString &token,
                                                                const QString &login, const QString &typed,
                                                                const QString &confirmation)
{
    NewPasswordPress press;
    if (!canSave)
        return press;
    // Tested before the fields, because no password could be saved without both values.
    // fieldsChecked is still false at this point, so the dialog appears without changing the field
    // errors.
    if (token.isEmpty() || login.isEmpty()) {
        press.dialog = signInOopsDialog({}, QStringLiteral("invalid_or_expired_link"), {}, 3000, true);
        return press;
    }
    press.fieldsChecked = true;
    // The rules see the trimmed text, the same one that is sent. " Abcdefg " has 9 characters as
    // typed but 7 after trimming, so it is refused as too short.
    const QString password = normalizedPassword(typed);
    press.passwordError = validatePassword(password);
    // The confirmation is trimmed as well; otherwise a trailing space in one of the fields would
    // count as a mismatch.
    press.confirmError = validateConfirmation(normalizedPassword(confirmation), password);
    press.send = !press.passwordError && !press.confirmError;
    // The password is handed back only when it may be sent; in every other case it stays empty.
    if (press.send)
        press.password = password;
    return press;
}

SignInRules::Answer SignInRules::afterNewPassword(const std::optional<QString> &failure)
{
    Answer answer;
    // Success is the absence of a message. An empty message still counts as a failure.
    if (!failure) {
        // On the window's host: the page goes to the sign-in at once and the dialog stays.
        Dialog d;
        d.onHost = true;
        d.kind = QStringLiteral("success");
        d.picture = QStringLiteral("content/images/go_worker.png");
        d.titleKey = QStringLiteral("password_updated_successfully");
        d.messageKey = QStringLiteral("password_updated_successfully");
        d.closeDelay = 2000;
        answer.dialog = d;
        answer.routeName = QStringLiteral("login");
        return answer;
    }
    answer.clearToken = true;
    answer.newChallenge = true;
    // The back end's message goes in as plain text with both keys empty, so it is not looked up as
    // a translation.
    answer.dialog = signInOopsDialog({}, {}, *failure, 0, true);
    return answer;
}

SignInRules::ResetEmailPress SignInRules::pressSendResetEmail(bool canSend, const QString &email)
{
    ResetEmailPress press;
    if (!canSend)
        return press;
    press.fieldsChecked = true;
    // No error becomes an empty text, which the next line takes as permission to send.
    press.emailError = Validation::validateEmail(email).value_or(QString());
    press.send = press.emailError.isEmpty();
    if (press.send)
        press.email = email.trimmed();
    return press;
}

SignInRules::Answer SignInRules::afterResetEmail(const std::optional<QString> &failure)
{
    Answer answer;
    // The success answer names no location or route, so the page stays where it is and only shows
    // the dialog.
    if (!failure) {
        Dialog d;
        d.picture = QStringLiteral("content/images/go_worker.png");
        d.titleKey = QStringLiteral("check_your_email");
        d.messageKey = QStringLiteral("email_valid_reset_link_sent");
        d.closeDelay = 3000;
        answer.dialog = d;
        return answer;
    }
    answer.clearToken = true;
    answer.newChallenge = true;
    answer.dialog = signInOopsDialog({}, {}, *failure, 3000, false);
    return answer;
}

QVariantMap SignInRules::toMap(const Answer &answer)
{
    return {
        {QStringLiteral("clearToken"), answer.clearToken},
        {QStringLiteral("newChallenge"), answer.newChallenge},
        {QStringLiteral("dialog"), signInDialogMap(answer.dialog)},
        {QStringLiteral("location"), answer.location},
        {QStringLiteral("routeName"), answer.routeName},
    };
}

QVariantMap SignInRules::toMap(const SignInPress &press)
{
    // Both errors are always present in the map; a field that passed gets an empty text.
    return {
        {QStringLiteral("fieldsChecked"), press.fieldsChecked},
        {QStringLiteral("usernameError"), translated(press.usernameError)},
        {QStringLiteral("passwordError"), translated(press.passwordError)},
        {QStringLiteral("send"), press.send},
    };
}

QVariantMap SignInRules::toMap(const NewPasswordPress &press)
{
    return {
        {QStringLiteral("fieldsChecked"), press.fieldsChecked},
        {QStringLiteral("passwordError"), translated(press.passwordError)},
        {QStringLiteral("confirmError"), translated(press.confirmError)},
        {QStringLiteral("dialog"), signInDialogMap(press.dialog)},
        {QStringLiteral("send"), press.send},
        {QStringLiteral("password"), press.password},
    };
}

QVariantMap SignInRules::toMap(const ResetEmailPress &press)
{
    // emailError is passed on as it is, because it is already translated; the other maps put their
    // errors through translated().
    return {
        {QStringLiteral("fieldsChecked"), press.fieldsChecked},
        {QStringLiteral("emailError"), press.emailError},
        {QStringLiteral("send"), press.send},
        {QStringLiteral("email"), press.email},
    };
}
