// SPDX-License-Identifier: MIT
// The sign-in and password pages' rules: fields, typing filter, button rules, destinations;
// and the public site's pages that the terms rows of sign-up and payment link to.
#include "apps/client/authentication/presentation/sign_in_links.h"
#include "apps/client/authentication/presentation/sign_in_rules.h"
#include "apps/client/payment/presentation/payment_links.h"
#include "services/config/environment.h"

#include <QtTest>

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
        QTest::newRow("16, ends with a digit") << "abcdefghijklmno1" << "";
        QTest::newRow("16, ends with a letter") << "Ab.c_defghijklmn" << "";
        QTest::newRow("17 characters") << "abcdefghijklmnopq" << "username_allowed_characters";
        QTest::newRow("ends with a dot") << "abc." << "username_allowed_characters";
        QTest::newRow("ends with an underscore") << "abc_" << "username_allowed_characters";
        QTest::newRow("starts with a digit") << "1abc" << "username_start_with_letter";
        QTest::newRow("starts with an underscore") << "_abc" << "username_start_with_letter";
        QTest::newRow("a blank inside") << "ab cd" << "username_allowed_characters";
        QTest::newRow("non-Latin letter") << "abé" << "username_allowed_characters";
        // clang-format on
    }
    void username()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(SignInRules::validateUsername(text).value_or(QString()), error);
        QCOMPARE(SignInRules::validateUsername(std::nullopt).value_or(QString()), QStringLiteral("username_required"));
    }

    void password_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("pattern");
        // clang-format off
        QTest::newRow("empty") << "" << "password_required" << false;
        QTest::newRow("8 with both cases") << "Abcdefgh" << "" << true;
        QTest::newRow("short wins over the letter rules") << "abc" << "password_min_length" << false;
        QTest::newRow("7 with both cases") << "Abcdefg" << "password_min_length" << false;
        QTest::newRow("no upper case") << "abcdefgh1" << "password_uppercase_required" << false;
        QTest::newRow("no lower case") << "ABCDEFGH1" << "password_lowercase_required" << false;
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
        QCOMPARE(SignInRules::validateConfirmation(QString(), QStringLiteral("Abcdefgh")).value(),
                 QStringLiteral("confirm_password_required"));
        QCOMPARE(SignInRules::validateConfirmation(QStringLiteral("Abcdefgi"), QStringLiteral("Abcdefgh")).value(),
                 QStringLiteral("passwords_do_not_match"));
        QVERIFY(!SignInRules::validateConfirmation(QStringLiteral("Abcdefgh"), QStringLiteral("Abcdefgh")));
        QCOMPARE(SignInRules::normalizedPassword(QStringLiteral("  Abcdefgh \t")), QStringLiteral("Abcdefgh"));
    }

    void usernameTyping_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("allowed") << "ab" << "ab_.9" << "ab_.9";
        QTest::newRow("blank refused") << "ab" << "ab " << "ab";
        QTest::newRow("symbol refused") << "ab" << "a@b" << "ab";
        QTest::newRow("17th refused") << "abcdefghijklmnop" << "abcdefghijklmnopq" << "abcdefghijklmnop";
        QTest::newRow("deleting") << "abc" << "ab" << "ab";
        // clang-format on
    }
    void usernameTyping()
    {
        QFETCH(QString, previous);
        QFETCH(QString, edited);
        QFETCH(QString, kept);
        QCOMPARE(SignInRules::filterUsernameInput(previous, edited), kept);
    }

    void buttons_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<bool>("token");
        QTest::addColumn<bool>("signIn");
        QTest::addColumn<bool>("passwordRequest");
        // clang-format off
        QTest::newRow("all set") << false << true << true << true << true;
        QTest::newRow("terms unticked") << false << false << true << false << true;
        QTest::newRow("no token yet") << false << true << false << false << false;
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
        QTest::newRow("desktop without from") << "" << false << "/home";
        QTest::newRow("mobile ignores from") << "/profile" << true << "/home";
        QTest::newRow("another site") << "https://elsewhere.example/" << false << "/home";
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

    void sitePages_data()
    {
        QTest::addColumn<QString>("site"); // the setting "publicSiteUrl"
        QTest::addColumn<bool>("payment"); // the payment pages' links, else the sign-up's
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        // clang-format off
        QTest::newRow("terms, no setting") << "" << false << "terms" << "https://www.tasklora.com/term-of-use/";
        QTest::newRow("privacy, setting with slashes, query and fragment")
            << "https://site.test/base//?a=1#top" << false << "privacy" << "https://site.test/base/privacy-policy/";
        QTest::newRow("payment terms, no setting")
            << "" << true << "terms" << "https://www.tasklora.com/en/conditions-dutilisation-et-de-paiement/";
        QTest::newRow("payment privacy") << "https://site.test/" << true << "privacy" << "https://site.test/en/privacy/";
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
        Environment::loadFromText(site.isEmpty() ? QString() : QStringLiteral("publicSiteUrl=") + site);
        const QUrl url = payment ? PaymentLinks::pageUrl(link) : SignInLinks::pageUrl(link);
        Environment::reset();
        QCOMPARE(url.toString(), address);
    }
};

QTEST_GUILESS_MAIN(SignInRulesTest)
#include "signin_rules_test.moc"
