// SPDX-License-Identifier: MIT
// The sign-in and password pages' rules: fields, typing filter, button rules, destinations;
// and the public site's pages that the terms rows of sign-up and payment link to.
#include "apps/client/authentication/presentation/sign_in_links.h"
#include "apps/client/authentication/presentation/sign_in_rules.h"
#include "apps/client/payment/presentation/payment_links.h"
#include "services/config/environment.h"

#include <QtTest>

// Checks the decisions behind the sign-in, new-password and reset-email forms by calling plain
// functions and comparing what they return, with no window involved. Most tests come as a pair: a
// slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row,
// reading the cells by column name. Expected errors are text keys, and an empty cell stands for no
// error. This declaration lets a whole Answer be a table cell, which the answers table relies on.
// The sitePages test is the one that changes shared state, the loaded Environment, and it resets
// it before comparing.
Q_DECLARE_METATYPE(SignInRules::Answer)

class SignInRulesTest : public QObject {
    Q_OBJECT
private slots:
    void username_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::newRow("empty") << "" << "username_required";
        QTest::newRow("one letter") << "a" << "";
        // Sixteen characters is the longest accepted name: a to o gives 15, and the digit makes
        // 16.
        QTest::newRow("16, ends with a digit") << "abcdefghijklmno1" << "";
        QTest::newRow("16, ends with a letter") << "Ab.c_defghijklmn" << "";
        // All 17 characters here are allowed ones, so the length alone refuses the name. It is
        // reported with the character key, not with a key of its own.
        QTest::newRow("17 characters") << "abcdefghijklmnopq" << "username_allowed_characters";
        // Dots and underscores are accepted inside a name, as in the 16-character row above, but
        // not as its last character.
        QTest::newRow("ends with a dot") << "abc." << "username_allowed_characters";
        QTest::newRow("ends with an underscore") << "abc_" << "username_allowed_characters";
        QTest::newRow("starts with a digit") << "1abc" << "username_start_with_letter";
        // The remaining characters are fine in both of these rows, so the first one decides, and
        // it has its own key.
        QTest::newRow("starts with an underscore") << "_abc" << "username_start_with_letter";
        QTest::newRow("a blank inside") << "ab cd" << "username_allowed_characters";
        // é counts as a letter in Unicode, so a check built on a general letter class would
        // wrongly accept this name.
        QTest::newRow("non-Latin letter") << "abé" << "username_allowed_characters";
        // clang-format on
    }
    void username()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        // A valid name gives no value at all; value_or turns that into the empty string the table
        // uses.
        QCOMPARE(SignInRules::validateUsername(text).value_or(QString()), error);
        // A field without any value is treated like an empty one. This does not depend on the row
        // and simply runs again with each.
        QCOMPARE(SignInRules::validateUsername(std::nullopt).value_or(QString()), QStringLiteral("username_required"));
    }

    // Only one error is reported per password, so several rows fix which rule wins when more than
    // one is broken.
    void password_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // The expected result of the separate pattern check. In this table it is true exactly
        // where the error is empty; the sign-in press table has a password for which the two
        // disagree.
        QTest::addColumn<bool>("pattern");
        // clang-format off
        QTest::newRow("empty") << "" << "password_required" << false;
        // Eight characters is the shortest accepted length, and the row shows that no digit is
        // needed.
        QTest::newRow("8 with both cases") << "Abcdefgh" << "" << true;
        // "abc" also lacks an upper-case letter, but the length is judged first.
        QTest::newRow("short wins over the letter rules") << "abc" << "password_min_length" << false;
        QTest::newRow("7 with both cases") << "Abcdefg" << "password_min_length" << false;
        QTest::newRow("no upper case") << "abcdefgh1" << "password_uppercase_required" << false;
        QTest::newRow("no lower case") << "ABCDEFGH1" << "password_lowercase_required" << false;
        // Digits lack both cases, so this row settles that the upper-case rule is checked before
        // the lower-case one.
        QTest::newRow("digits only") << "12345678" << "password_uppercase_required" << false;
        // clang-format on
    }
    void password()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(bool, pattern);
        QCOMPARE(SignInRules::validatePassword(text).value_or(QString()), error);
        QCOMPARE(SignInRules::passwordMatchesPattern(text), pattern);
    }

    void confirmation()
    {
        // An empty confirmation also differs from the password, yet it must be reported as missing
        // and not as a mismatch.
        QCOMPARE(SignInRules::validateConfirmation(QString(), QStringLiteral("Abcdefgh")).value(),
                 QStringLiteral("confirm_password_required"));
        QCOMPARE(SignInRules::validateConfirmation(QStringLiteral("Abcdefgi"), QStringLiteral("Abcdefgh")).value(),
                 QStringLiteral("passwords_do_not_match"));
        // Equal texts give an empty optional, which is what the negation tests.
        QVERIFY(!SignInRules::validateConfirmation(QStringLiteral("Abcdefgh"), QStringLiteral("Abcdefgh")));
        // Blanks and tabs are cut from both ends. The new-password press is expected to check and
        // send the password in this trimmed form.
        QCOMPARE(SignInRules::normalizedPassword(QStringLiteral("  Abcdefgh \t")), QStringLiteral("Abcdefgh"));
    }

    void usernameTyping_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("edited");
        // What the field holds after the edit: the edited text if it is accepted, otherwise the
        // previous one.
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("allowed") << "ab" << "ab_.9" << "ab_.9";
        QTest::newRow("blank refused") << "ab" << "ab " << "ab";
        QTest::newRow("symbol refused") << "ab" << "a@b" << "ab";
        // a to p already fills the 16 places, so adding q leaves the field as it was.
        QTest::newRow("17th refused") << "abcdefghijklmnop" << "abcdefghijklmnopq" << "abcdefghijklmnop";
        // A shorter text must get through as well, or the user could not correct a name.
        QTest::newRow("deleting") << "abc" << "ab" << "ab";
        // clang-format on
    }
    void usernameTyping()
    {
        QFETCH(QString, previous);
        QFETCH(QString, edited);
        QFETCH(QString, kept);
        // The filter needs the old text too, because a refused edit has to give the field
        // something to go back to.
        QCOMPARE(SignInRules::filterUsernameInput(previous, edited), kept);
    }

    // The first three columns are the state of the form, the last two the expected answers for its
    // two kinds of button.
    void buttons_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<bool>("token");
        QTest::addColumn<bool>("signIn");
        QTest::addColumn<bool>("passwordRequest");
        // clang-format off
        QTest::newRow("all set") << false << true << true << true << true;
        // The terms matter to the sign-in alone; the password request is not even given the
        // agreement.
        QTest::newRow("terms unticked") << false << false << true << false << true;
        QTest::newRow("no token yet") << false << true << false << false << false;
        // A running request blocks both buttons although the token is there, so a second press
        // cannot send the request twice.
        QTest::newRow("running") << true << true << true << false << false;
        // clang-format on
    }
    void buttons()
    {
        QFETCH(bool, loading);
        QFETCH(bool, agreed);
        QFETCH(bool, token);
        QFETCH(bool, signIn);
        QFETCH(bool, passwordRequest);
        QCOMPARE(SignInRules::canSignIn(loading, agreed, token), signIn);
        QCOMPARE(SignInRules::canSendPasswordRequest(loading, token), passwordRequest);
    }

    void destination_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QString>("location");
        // clang-format off
        QTest::newRow("desktop with from") << "/profile?tab=2" << false << "/profile?tab=2";
        // With nowhere to return to, the user lands on the home page.
        QTest::newRow("desktop without from") << "" << false << "/home";
        QTest::newRow("mobile ignores from") << "/profile" << true << "/home";
        QTest::newRow("another site") << "https://elsewhere.example/" << false << "/home";
        // This text begins with a slash like a path inside the client, but what follows a double
        // slash is a host name. Testing the first character alone would accept it.
        QTest::newRow("scheme-relative") << "//elsewhere.example/x" << false << "/home";
        // clang-format on
    }
    void destination()
    {
        QFETCH(QString, from);
        QFETCH(bool, mobile);
        QFETCH(QString, location);
        QCOMPARE(SignInRules::signInDestination(from, mobile), location);
    }

    // A press of the sign-in button: what is checked, in which order, and whether it is sent.
    void signInPress_data()
    {
        // Passed straight to pressSignIn as its first argument; when it is false the fields are
        // not looked at.
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("usernameError");
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<bool>("send");
        // clang-format off
        QTest::newRow("button unusable: nothing checked") << false << "" << "" << false << "" << "" << false;
        // Valid fields do not make up for an unusable button: nothing is marked as checked and
        // nothing is sent.
        QTest::newRow("unusable with valid fields") << false << "amina" << "Abcdefgh" << false << "" << "" << false;
        // The password is checked even though the user name has already failed, so the user sees
        // both errors after one press.
        QTest::newRow("both fields shown together") << true << "" << "abc" << true << "username_required" << "password_min_length" << false;
        QTest::newRow("user name only") << true << "1amina" << "Abcdefgh" << true << "username_start_with_letter" << "" << false;
        // Eight letters satisfy the length rule, which leaves the missing upper-case letter as the
        // error.
        QTest::newRow("password only") << true << "amina" << "abcdefgh" << true << "" << "password_uppercase_required" << false;
        // Eight UTF-16 units pass the length rule, five characters fail the pattern.
        QTest::newRow("pattern refuses, no error shown") << true << "amina" << QStringLiteral("Ab\U0001F600\U0001F600\U0001F600") << true << "" << "" << false;
        QTest::newRow("valid: sent") << true << "amina" << "Abcdefgh1" << true << "" << "" << true;
        // clang-format on
    }
    void signInPress()
    {
        QFETCH(bool, usable);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(bool, checked);
        QFETCH(QString, usernameError);
        QFETCH(QString, passwordError);
        QFETCH(bool, send);
        const SignInRules::SignInPress press = SignInRules::pressSignIn(usable, username, password);
        // Tells an ignored press from one whose fields passed, since neither of them carries an
        // error.
        QCOMPARE(press.fieldsChecked, checked);
        QCOMPARE(press.usernameError.value_or(QString()), usernameError);
        QCOMPARE(press.passwordError.value_or(QString()), passwordError);
        // Compared on its own because it does not follow from the errors: the emoji password has
        // no error and is still not sent.
        QCOMPARE(press.send, send);
    }

    // What each form does after the back end's answer.
    void answers_data()
    {
        using A = SignInRules::Answer;
        using D = SignInRules::Dialog;
        // The answer is computed while the table is being built, so the forms' functions run in
        // this slot and answers() only compares the results.
        QTest::addColumn<A>("answer");
        QTest::addColumn<A>("expected");
        const QString oops = QStringLiteral("content/images/oops.png");
        // The braces below fill an Answer by position: clear token, new challenge, dialog,
        // location, route name. Those of a Dialog are on host, kind, picture, title key, message
        // key, message text, close delay, dismiss on tap outside. Reordering the members would
        // shift these values, and neighbours of the same type would still compile.
        const QString go = QStringLiteral("content/images/go_worker.png");
        // clang-format off
        QTest::newRow("sign-in refused: new challenge, the holder's title")
            << SignInRules::afterSignIn(false, "username_taken", "/profile", false)
            << A{false, true, D{false, {}, oops, "username_taken", {}, {}, 2000, false}, {}, {}};
        QTest::newRow("sign-in refused on the phone")
            << SignInRules::afterSignIn(false, "authentication_error", "", true)
            << A{false, true, D{false, {}, oops, "authentication_error", {}, {}, 2000, false}, {}, {}};
        // The error key passed along with a success must leave no trace: there is no dialog, and
        // the location follows the destination rules.
        QTest::newRow("signed in: back to from") << SignInRules::afterSignIn(true, "username_taken", "/profile?tab=2", false)
            << A{false, false, std::nullopt, "/profile?tab=2", {}};
        QTest::newRow("signed in on the phone: home") << SignInRules::afterSignIn(true, "", "/profile", true)
            << A{false, false, std::nullopt, "/home", {}};
        QTest::newRow("signed in, from elsewhere: home") << SignInRules::afterSignIn(true, "", "//elsewhere.example", false)
            << A{false, false, std::nullopt, "/home", {}};
        // An optional without a value means success. The destination is given as a route name
        // here, not as a location as after a sign-in.
        QTest::newRow("new password saved: host dialog, then the sign-in")
            << SignInRules::afterNewPassword(std::nullopt)
            << A{false, false, D{true, "success", go, "password_updated_successfully", "password_updated_successfully", {}, 2000, false}, {}, "login"};
        // The back end's words go into the message text, not into a key. A close delay of 0 goes
        // with dismissal by an outside tap.
        QTest::newRow("new password refused: the back end's message, kept until closed")
            << SignInRules::afterNewPassword(QStringLiteral("Token expired"))
            << A{true, true, D{false, {}, oops, {}, {}, "Token expired", 0, true}, {}, {}};
        // A null string inside the optional still counts as a refusal. Testing the text for
        // emptiness instead would turn this failure into a success.
        QTest::newRow("new password refused with no message")
            << SignInRules::afterNewPassword(QString())
            << A{true, true, D{false, {}, oops, {}, {}, {}, 0, true}, {}, {}};
        // Neither a location nor a route is set, which is what keeps the user on the form.
        QTest::newRow("reset e-mail sent: stays on the form")
            << SignInRules::afterResetEmail(std::nullopt)
            << A{false, false, D{false, {}, go, "check_your_email", "email_valid_reset_link_sent", {}, 3000, false}, {}, {}};
        // Like a refused new password, this drops the token and asks for a new challenge, but the
        // dialog closes after 3000 and not by a tap.
        QTest::newRow("reset e-mail refused")
            << SignInRules::afterResetEmail(QStringLiteral("No such user"))
            << A{true, true, D{false, {}, oops, {}, {}, "No such user", 3000, false}, {}, {}};
        // clang-format on
    }
    void answers()
    {
        QFETCH(SignInRules::Answer, answer);
        QFETCH(SignInRules::Answer, expected);
        QCOMPARE(answer.clearToken, expected.clearToken);
        QCOMPARE(answer.newChallenge, expected.newChallenge);
        // A mismatch ends the test at this line, so the dialog of the answer is dereferenced below
        // only when it has one.
        QCOMPARE(answer.dialog.has_value(), expected.dialog.has_value());
        if (expected.dialog) {
            QCOMPARE(answer.dialog->onHost, expected.dialog->onHost);
            QCOMPARE(answer.dialog->kind, expected.dialog->kind);
            QCOMPARE(answer.dialog->picture, expected.dialog->picture);
            QCOMPARE(answer.dialog->titleKey, expected.dialog->titleKey);
            QCOMPARE(answer.dialog->messageKey, expected.dialog->messageKey);
            QCOMPARE(answer.dialog->messageText, expected.dialog->messageText);
            QCOMPARE(answer.dialog->closeDelay, expected.dialog->closeDelay);
            QCOMPARE(answer.dialog->dismissOnTapOutside, expected.dialog->dismissOnTapOutside);
        }
        // Two ways to name the next page. No row sets both, and a form that stays where it is
        // leaves both empty.
        QCOMPARE(answer.location, expected.location);
        QCOMPARE(answer.routeName, expected.routeName);
    }

    // A press of the new-password save: the order of its checks and the password it sends.
    void newPasswordPress_data()
    {
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("outcome"); // "ignored", "bad link", "invalid" or "sent"
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<QString>("confirmError");
        QTest::addColumn<QString>("sent");
        // clang-format off
        QTest::newRow("unusable beats a bad link") << false << "" << "" << "" << "" << "ignored" << "" << "" << "";
        QTest::newRow("unusable with valid fields") << false << "t" << "amina" << "Abcdefgh" << "Abcdefgh" << "ignored" << "" << "" << "";
        // The password fields are empty too, but a link without its token is reported first, and
        // the fields stay unchecked.
        QTest::newRow("no token: before the fields") << true << "" << "amina" << "" << "" << "bad link" << "" << "" << "";
        // The login from the link is as necessary as the token; valid passwords do not help
        // without it.
        QTest::newRow("no login") << true << "t" << "" << "Abcdefgh" << "Abcdefgh" << "bad link" << "" << "" << "";
        QTest::newRow("both fields shown together") << true << "t" << "amina" << "abc" << "" << "invalid" << "password_min_length" << "confirm_password_required" << "";
        // Eleven characters as typed, but 7 once the two blanks on each side are gone, so the
        // password is too short. The confirmation is trimmed the same way and therefore matches.
        QTest::newRow("checked after trimming") << true << "t" << "amina" << "  Abcdefg  " << "  Abcdefg  " << "invalid" << "password_min_length" << "" << "";
        QTest::newRow("confirmation differs") << true << "t" << "amina" << "Abcdefgh" << "Abcdefgi" << "invalid" << "" << "passwords_do_not_match" << "";
        // The two texts differ as typed and agree only after trimming; the trimmed one is sent.
        QTest::newRow("blanks around either: sent trimmed") << true << "t" << "amina" << " Abcdefgh\t" << "Abcdefgh  " << "sent" << "" << "" << "Abcdefgh";
        // clang-format on
    }
    void newPasswordPress()
    {
        QFETCH(bool, usable);
        QFETCH(QString, token);
        QFETCH(QString, login);
        QFETCH(QString, typed);
        QFETCH(QString, confirmation);
        QFETCH(QString, outcome);
        QFETCH(QString, passwordError);
        QFETCH(QString, confirmError);
        QFETCH(QString, sent);
        const SignInRules::NewPasswordPress press
            = SignInRules::pressSaveNewPassword(usable, token, login, typed, confirmation);
        // The order of these tests matters. A sent press has its fields checked as well, so send
        // must be asked before fieldsChecked, or it would be named invalid.
        const QString got = press.send ? QStringLiteral("sent")
            : press.dialog             ? QStringLiteral("bad link")
            : press.fieldsChecked      ? QStringLiteral("invalid")
                                       : QStringLiteral("ignored");
        QCOMPARE(got, outcome);
        // The name above is settled by the dialog before fieldsChecked is read, so a bad link that
        // had also checked its fields would show up only here.
        QCOMPARE(press.fieldsChecked, outcome == QLatin1String("invalid") || outcome == QLatin1String("sent"));
        QCOMPARE(press.passwordError.value_or(QString()), passwordError);
        QCOMPARE(press.confirmError.value_or(QString()), confirmError);
        // The password is handed out only with a press that is sent; the refused rows expect it
        // empty even where a valid one was typed.
        QCOMPARE(press.password, sent);
        if (press.dialog) {
            QCOMPARE(press.dialog->picture, QStringLiteral("content/images/oops.png"));
            QCOMPARE(press.dialog->titleKey, QString());
            // The client itself detects the bad link, so the message is a key to translate, not a
            // text from the back end.
            QCOMPARE(press.dialog->messageKey, QStringLiteral("invalid_or_expired_link"));
            QCOMPARE(press.dialog->closeDelay, 3000);
            QVERIFY(press.dialog->dismissOnTapOutside && !press.dialog->onHost);
        }
    }

    void resetEmailPress_data()
    {
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("checked");
        // Only whether an error is shown is compared, not its wording.
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("sent");
        // clang-format off
        QTest::newRow("unusable") << false << "a@b.dz" << false << false << "";
        QTest::newRow("empty") << true << "" << true << true << "";
        // An at sign alone is not enough; something has to follow it.
        QTest::newRow("no domain") << true << "amina@" << true << true << "";
        QTest::newRow("valid") << true << "amina@example.dz" << true << false << "amina@example.dz";
        // clang-format on
    }
    void resetEmailPress()
    {
        QFETCH(bool, usable);
        QFETCH(QString, email);
        QFETCH(bool, checked);
        QFETCH(bool, error);
        QFETCH(QString, sent);
        const SignInRules::ResetEmailPress press = SignInRules::pressSendResetEmail(usable, email);
        QCOMPARE(press.fieldsChecked, checked);
        // The error is a plain string here, so empty means none, unlike the optional errors of the
        // other two presses.
        QCOMPARE(!press.emailError.isEmpty(), error);
        // The expected address doubles as the expected flag: an empty cell means nothing is sent.
        QCOMPARE(press.send, !sent.isEmpty());
        QCOMPARE(press.email, sent);
    }

    // What QML receives: texts for the keys, null for no dialog, and the signal's null or
    // undefined message read as a success.
    void qmlMaps()
    {
        SignInRulesQml rules;
        // QML's undefined arrives as an invalid QVariant and its null as one holding nullptr. Both
        // have to be told apart from a string, which is a refusal.
        for (const QVariant &success : {QVariant(), QVariant::fromValue(nullptr)}) {
            const QVariantMap saved = rules.afterNewPassword(success).toMap();
            QCOMPARE(saved.value("routeName").toString(), QStringLiteral("login"));
            const QVariantMap host = saved.value("dialog").toMap();
            QCOMPARE(host.value("kind").toString(), QStringLiteral("success"));
            // Nothing in this test loads translations, and the text expected for the key is the
            // key itself.
            QCOMPARE(host.value("title").toString(), QStringLiteral("password_updated_successfully"));
            QVERIFY(host.value("onHost").toBool());
        }
        const QVariantMap refused = rules.afterNewPassword(QStringLiteral("Token expired")).toMap();
        QVERIFY(refused.value("clearToken").toBool() && refused.value("routeName").toString().isEmpty());
        QCOMPARE(refused.value("dialog").toMap().value("message").toString(), QStringLiteral("Token expired"));
        QCOMPARE(refused.value("dialog").toMap().value("title").toString(), QString());
        // Asks for the entry itself, because reading a missing one as a string would give the same
        // empty text as an empty kind.
        QVERIFY(!refused.value("dialog").toMap().contains("kind"));

        QVERIFY(rules.afterSignIn(true, {}, {}, true).toMap().value("dialog").isNull());
        const QVariantMap press = rules.pressSignIn(true, QString(), QStringLiteral("Abcdefgh")).toMap();
        QCOMPARE(press.value("usernameError").toString(), QStringLiteral("username_required"));
        QCOMPARE(press.value("passwordError").toString(), QString());
        // Having checked the fields does not imply sending: the empty user name stops the press.
        QVERIFY(press.value("fieldsChecked").toBool() && !press.value("send").toBool());
    }

    void sitePages_data()
    {
        QTest::addColumn<QString>("site"); // the setting "publicSiteUrl"
        QTest::addColumn<bool>("payment"); // the payment pages' links, else the sign-up's
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        // clang-format off
        QTest::newRow("terms, no setting") << "" << false << "terms" << "https://www.tasklora.com/term-of-use/";
        // The path of the setting is kept while its trailing slashes, query and fragment are
        // dropped, so "base//?a=1#top" becomes "base/" before the page is added.
        QTest::newRow("privacy, setting with slashes, query and fragment")
            << "https://site.test/base//?a=1#top" << false << "privacy" << "https://site.test/base/privacy-policy/";
        QTest::newRow("payment terms, no setting")
            << "" << true << "terms" << "https://www.tasklora.com/en/conditions-dutilisation-et-de-paiement/";
        // The same link name leads to different pages: privacy is "en/privacy/" for payment and
        // "privacy-policy/" for sign-up.
        QTest::newRow("payment privacy") << "https://site.test/" << true << "privacy" << "https://site.test/en/privacy/";
        // A name outside the known ones gives an empty address, not the site's front page.
        QTest::newRow("unknown link") << "https://site.test" << false << "help" << "";
        QTest::newRow("unknown payment link") << "https://site.test" << true << "" << "";
        // clang-format on
    }
    void sitePages()
    {
        QFETCH(QString, site);
        QFETCH(bool, payment);
        QFETCH(QString, link);
        QFETCH(QString, address);
        // An empty text loads no setting, which is how the rows without a site reach the built-in
        // address.
        Environment::loadFromText(site.isEmpty() ? QString() : QStringLiteral("publicSiteUrl=") + site);
        const QUrl url = payment ? PaymentLinks::pageUrl(link) : SignInLinks::pageUrl(link);
        // Done before the comparison, because a failing QCOMPARE leaves the function at once and
        // the setting would then leak into the next row. The address has already been computed.
        Environment::reset();
        QCOMPARE(url.toString(), address);
    }
};

// Nothing here draws, so a core application without a display is enough.
QTEST_GUILESS_MAIN(SignInRulesTest)
#include "signin_rules_test.moc"
