// SPDX-License-Identifier: MIT
// The decisions of the profile views: frame and navigation selection, the ratings summary,
// the history pager and dates, the wallet texts, the form's phone input and checks, and the
// birthday pickers.
#include "apps/client/profile/presentation/payment_history_model.h"
#include "apps/client/profile/presentation/profile_form_model.h"
#include "apps/client/profile/presentation/profile_view_rules.h"
#include "apps/client/profile/presentation/review_list_model.h"
#include "apps/client/profile/profile_route.h"
#include "components/validation.h"
#include "core/translations/translation_catalog.h"
#include "services/localization/locale_format.h"
#include "services/localization/localization_service.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using R = ProfileViewRules;

class ProfileViewsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, also when a check has failed, so
    // the date pinned by formChecks or birthdayPickers doesn't reach the next test.
    void cleanup() { Validation::setClock({}); }

    // The first three columns give the path, whether the tab bar shows and the selected tab. The
    // last two say which entry of the left navigation is marked.
    void frameAndNavigationFollowThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("tabBar");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("profileEntry");
        QTest::addColumn<bool>("walletEntry");
        // clang-format off
        QTest::newRow("profile") << "/profile" << true << 0 << true << false;
        // The ratings page moves the selection to the second tab, and the profile entry on the
        // left is then no longer marked.
        QTest::newRow("ratings") << "/profile/ratings" << true << 1 << false << false;
        // Paths without a tab bar still give a tab index, and it is 0.
        QTest::newRow("wallet") << "/myWallet" << false << 0 << false << true;
        // The history page marks neither left entry, not even the wallet's.
        QTest::newRow("history") << "/payments_history" << false << 0 << false << false;
        // clang-format on
    }
    void frameAndNavigationFollowThePath()
    {
        QFETCH(QString, path);
        QFETCH(bool, tabBar);
        QFETCH(int, tab);
        QFETCH(bool, profileEntry);
        QFETCH(bool, walletEntry);
        QCOMPARE(R::tabBarVisible(path), tabBar);
        QCOMPARE(R::selectedTab(path), tab);
        QCOMPARE(R::leftEntrySelected(path, QStringLiteral("profile")), profileEntry);
        QCOMPARE(R::leftEntrySelected(path, QStringLiteral("myWallet")), walletEntry);
        // The desktop frame starts above 1024, so 1024 itself still gets the other layout.
        QVERIFY(!R::desktopFrame(1024));
        QVERIFY(R::desktopFrame(1025));
    }

    void routesShowTheProfilePages()
    {
        QStringList pages;
        for (const Route &route : ProfileRoute::routes()) {
            QVERIFY2(!route.qml.isEmpty(), qPrintable(route.page));
            pages << route.page;
            for (const Route &child : route.children) {
                QVERIFY2(!child.qml.isEmpty(), qPrintable(child.page));
                // The QML file of a child route must be named after its page, so renaming one
                // without the other fails here.
                QVERIFY(child.qml.toString().endsWith(child.page + QStringLiteral(".qml")));
            }
        }
        // Only top-level pages are certain to be in the last place if the last route has no
        // children; as ProfilePage is expected here, the last page name gathered must be that one,
        // children included.
        QCOMPARE(pages.last(), QStringLiteral("ProfilePage"));
        // Position 1 among the children is the ratings page, the same index that selectedTab gives
        // for its path. Reordering the children would break that match.
        QCOMPARE(ProfileRoute::routes().last().children.at(1).path, QStringLiteral("/profile/ratings"));
    }

    void ratingsSummary()
    {
        QCOMPARE(R::averageText(0), QStringLiteral("0.0"));
        QCOMPARE(R::averageText(4), QStringLiteral("4.0"));
        // Averages are rounded to one decimal, and whole numbers keep theirs: 3.66 reads 3.7 and 4
        // reads 4.0.
        QCOMPARE(R::averageText(3.66), QStringLiteral("3.7"));
        // The stars round to the nearest whole one with the half going up, so 4.5 fills five and
        // 4.49 fills four.
        QCOMPARE(R::summaryFilledStars(4.5), 5);
        QCOMPARE(R::summaryFilledStars(4.49), 4);
        QCOMPARE(R::reviewCountText(1), QStringLiteral("1 ") + qtTrId("review"));
        // Zero takes the plural word; the singular is for exactly one review.
        QCOMPARE(R::reviewCountText(0), QStringLiteral("0 ") + qtTrId("generic_Reviews"));
        QCOMPARE(R::barFill(3, 10), 0.3);
        // With no reviews the total is 0, and the bar must be empty instead of the result of a
        // division by zero.
        QCOMPARE(R::barFill(2, 0), 0.0);
        {
            // One kind of digits on the page: in Arabic the summary's figures, the star labels
            // and the counts beside the bars (LocalizationService::number) are Arabic-Indic.
            const QLocale before;
            QLocale::setDefault(QLocale(QStringLiteral("ar_SA")));
            const QString average = R::averageText(3.66);
            const QString count = R::reviewCountText(12);
            const QString label = LocalizationService::number(5);
            // The default locale is global to the process. It is put back before the comparisons
            // because a failing QCOMPARE leaves the function, and the tests that follow would then
            // run in Arabic.
            QLocale::setDefault(before);
            // The locale's decimal sign beside its digits.
            QCOMPARE(average, QStringLiteral("\u0663\u066B\u0667"));
            QCOMPARE(count, QStringLiteral("\u0661\u0662 ") + qtTrId("generic_Reviews"));
            QCOMPARE(label, QStringLiteral("\u0665"));
        }

        // Only the rating differs between these reviews. The shared id and author show that the
        // counts don't merge reviews by either.
        auto review = [](int rating) {
            ProfileReceivedReview r;
            r.id = QStringLiteral("r");
            r.rating = rating;
            r.ratingById = QStringLiteral("u");
            return r;
        };
        // Out-of-range ratings count at the nearest end; a card never fills more than five.
        QCOMPARE(ReviewListModel::starCounts({review(0), review(-2), review(7), review(3)}),
                 (QList<int>{2, 0, 1, 0, 1}));
        // A card shows a rating of 0 with no stars, although starCounts counts the same rating as
        // one star.
        QCOMPARE(ReviewListModel::filledStarsOf(0), 0);
        QCOMPARE(ReviewListModel::filledStarsOf(9), 5);
        ReviewListModel model;
        // The tester is attached while the model is still empty, so it also checks the signals
        // sent when setReviews fills it.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setReviews({review(5), review(5), review(1)});
        // The bars run from five stars down to one, the reverse of starCounts: two fives and a one
        // give 2 first and 1 last.
        QCOMPARE(model.barCounts(), (QList<int>{2, 0, 0, 0, 1}));
        // A review keeps the day written in its UTC time. The one-hour shift expected of the
        // payment history would turn 23:30 on 6 May into 7 May.
        QCOMPARE(ReviewListModel::dateTextOf(DateTime::parse(u"2024-05-06T23:30:00Z")), QStringLiteral("06/05/2024"));
    }

    // The index counts pages from 0, size is the page length, and shown is the number of rows the
    // page really holds, which is smaller on a short last page.
    void historyPager_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        // clang-format off
        QTest::newRow("first of 14") << 0 << 6 << 14 << 6 << "1–6 of 14" << false << true;
        // Page 1 starts after the six rows of page 0, so its first row is 1 × 6 + 1 = 7 and its
        // last 6 + 6 = 12.
        QTest::newRow("middle of 14") << 1 << 6 << 14 << 6 << "7–12 of 14" << true << true;
        // The end of the range comes from the rows shown, not from the page size: 12 + 2 = 14,
        // where a full page would have given 18.
        QTest::newRow("last of 14") << 2 << 6 << 14 << 2 << "13–14 of 14" << true << false;
        // A total that fills the page exactly leaves nothing to turn to, so there is no empty
        // second page.
        QTest::newRow("exactly 6") << 0 << 6 << 6 << 6 << "1–6 of 6" << false << false;
        // clang-format on
    }
    void historyPager()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(int, total);
        QFETCH(int, shown);
        QFETCH(QString, label);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        // " of " stays as it is in French too.
        TranslationCatalog texts;
        QVERIFY(texts.setActiveLocale(QStringLiteral("fr_FR")));
        QCOMPARE(R::pagerLabel(index, size, total, shown), label);
        QCOMPARE(R::pagerCanGoBack(index), back);
        // Going forward depends on the rows reached so far: 12 of 14 leaves two more, 14 of 14
        // leaves none.
        QCOMPARE(R::pagerCanGoForward(index, size, total, shown), forward);
    }

    void historyDatesAndAmounts()
    {
        // The history shows times one hour ahead of UTC, so 23:30 on the last day of 2024 moves
        // into the next day, month and year.
        QCOMPARE(PaymentHistoryModel::dateTextOf(DateTime::parse(u"2024-12-31T23:30:00Z")),
                 QStringLiteral("01/01/2025 00:30:00"));
        // A time without a zone mark is read as UTC and gives the same text as the one ending in
        // Z.
        QCOMPARE(PaymentHistoryModel::dateTextOf(DateTime::parse(u"2024-12-31T23:30:00")),
                 QStringLiteral("01/01/2025 00:30:00"));
        const MyPaymentHistory payment([](MyPaymentHistoryBuilder &b) {
            b.setTransactionId(QStringLiteral("t")).setOffer(QStringLiteral("pack"));
            b.setAmountPaid(Decimal::parse(u"500.5")).setCurrency(QStringLiteral("EUR")).setCoinsReceived(10);
            b.setPaymentDate(DateTime::parse(u"2024-01-01T00:00:00Z"));
        });
        // The expected text comes from the same formatter the app uses, so the check follows the
        // default locale instead of fixing a decimal sign.
        QCOMPARE(PaymentHistoryModel::amountTextOf(payment), localeformat::amount(QStringLiteral("500.5")));
        // The back end's product names read as the coins they hold; other offers as they come.
        QCOMPARE(PaymentHistoryModel::offerTextOf(QStringLiteral("pack_10")),
                 QStringLiteral("10 ") + qtTrId("generic_coins"));
        QCOMPARE(PaymentHistoryModel::offerTextOf(QStringLiteral("Gold offer")), QStringLiteral("Gold offer"));

        // One card, one kind of digits: in Arabic the coins are written as the amount and the date.
        const QLocale before;
        QLocale::setDefault(LocalizationService::qLocale(QStringLiteral("ar_SA")));
        PaymentHistoryModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPayments({payment});
        // All three texts are read while Arabic is the default locale, since the model may format
        // them on request; the locale is put back before the checks, which can leave the function.
        const QModelIndex row = model.index(0);
        const QString coins = model.data(row, PaymentHistoryModel::CoinsTextRole).toString();
        const QString shown = model.data(row, PaymentHistoryModel::AmountTextRole).toString() + coins
            + model.data(row, PaymentHistoryModel::DateTextRole).toString();
        QLocale::setDefault(before);
        QCOMPARE(coins, QStringLiteral("١٠"));
        // Amount, coins and date are joined into one string, so a single Western digit in any of
        // them fails the test and the message shows the whole text.
        QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(shown));
    }

    void walletTexts()
    {
        // The balance is the sum of the free and paid coins, 5 + 120 = 125; splitText shows the
        // two parts in that same order.
        QCOMPARE(R::balanceText(5, 120), QStringLiteral("125 ") + qtTrId("generic_coins"));
        QCOMPARE(R::splitText(5, 120),
                 qtTrId("generic_free") + QStringLiteral(": 5 | ") + qtTrId("generic_paid") + QStringLiteral(": 120"));
    }

    void desktopPhoneInput_data()
    {
        // Each row gives the text before the edit, the whole field after it, and what the field
        // must hold in the end.
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("first digit 0") << ""
                                       << "0"
                                       << "0";
        // A lone first digit other than 0 is refused, and the field goes back to its previous
        // text, here empty.
        QTest::newRow("first digit 5") << ""
                                       << "5"
                                       << "";
        // The second digit is checked as well: after 0, a 4 is refused and the 0 stays, while 5
        // and 7 are accepted.
        QTest::newRow("04") << "0"
                            << "04"
                            << "0";
        QTest::newRow("05") << "0"
                            << "05"
                            << "05";
        QTest::newRow("07") << "0"
                            << "07"
                            << "07";
        QTest::newRow("letters dropped") << "05"
                                         << "05a"
                                         << "05";
        // A local number stops at ten digits, and the eleventh leaves the previous text as it was.
        QTest::newRow("eleventh digit") << "0555123456"
                                        << "05551234567"
                                        << "0555123456";
        // Ten digits arriving at once are kept even though they start with 1, so the first-digit
        // rule that refuses a lone 5 doesn't apply to this paste.
        QTest::newRow("pasted 12…") << ""
                                    << "1234567890"
                                    << "1234567890";
        // A leading plus selects the international form: the plus stays, while the space and the
        // hyphen are removed.
        QTest::newRow("international kept") << ""
                                            << "+213 550-000001"
                                            << "+213550000001";
        // The limit counts digits and not the plus, so sixteen digits are cut to fifteen.
        QTest::newRow("international cut at 15 digits") << "+123456789012345"
                                                        << "+1234567890123456"
                                                        << "+123456789012345";
        // clang-format on
    }
    void desktopPhoneInput()
    {
        QFETCH(QString, previous);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(ProfileFormModel::acceptPhoneInput(previous, typed), kept);
    }

    // The last column is the translation id of the expected message; an empty one means the form
    // passes. The empty fields in the rows raise no message themselves, so each row tests one
    // field alone.
    void formChecks_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("key");
        // clang-format off
        QTest::newRow("all empty") << true << ""
                                   << ""
                                   << ""
                                   << "";
        // 31 February has the right shape but isn't a real date. Both forms refuse it, each with
        // its own message.
        QTest::newRow("desktop 31/02") << true << "31/02/2000"
                                       << ""
                                       << ""
                                       << "generic_date_invalid";
        QTest::newRow("mobile 31/02") << false << "31/02/2000"
                                      << ""
                                      << ""
                                      << "invalid_date_format";
        QTest::newRow("desktop 1899") << true << "01/01/1899"
                                      << ""
                                      << ""
                                      << "generic_year_invalid";
        QTest::newRow("mobile 1899") << false << "01/01/1899"
                                     << ""
                                     << ""
                                     << "generic_year_invalid";
        // On the pinned day of 1 June 2025 this person is ten. The desktop form refuses that,
        // while the next row shows that the mobile form has no such age check.
        QTest::newRow("desktop under 18") << true << "01/01/2015"
                                          << ""
                                          << ""
                                          << "validation_old_not_less_18";
        QTest::newRow("mobile under 18 passes") << false << "01/01/2015"
                                                << ""
                                                << ""
                                                << "";
        // An at sign isn't enough: a domain without a dot is refused.
        QTest::newRow("email") << true << ""
                               << "a@b"
                               << ""
                               << "generic_email_invalid";
        // The mobile check ignores the space and sees ten digits starting with 05.
        QTest::newRow("mobile phone with space") << false << ""
                                                 << ""
                                                 << "05 55123456"
                                                 << "";
        QTest::newRow("mobile seven digits") << false << ""
                                             << ""
                                             << "0555123"
                                             << "generic_phone_length_invalid";
        QTest::newRow("mobile 08") << false << ""
                                   << ""
                                   << "0855123456"
                                   << "generic_phone_start_invalid";
        // The desktop check accepts the same number that acceptPhoneInput lets through as a paste,
        // so the field and the check agree.
        QTest::newRow("desktop 12 prefix") << true << ""
                                           << ""
                                           << "1234567890"
                                           << "";
        // The text has ten characters, so the length isn't what fails; the letter is.
        QTest::newRow("desktop letters") << true << ""
                                         << ""
                                         << "05551234a6"
                                         << "generic_phone_digits_only";
        QTest::newRow("desktop international") << true << ""
                                               << ""
                                               << "+213550000001"
                                               << "";
        QTest::newRow("mobile international") << false << ""
                                              << ""
                                              << "+213 550000001"
                                              << "";
        // An international number has a lower limit too, and four digits after the plus fall below
        // it.
        QTest::newRow("mobile international too short") << false << ""
                                                        << ""
                                                        << "+2135"
                                                        << "generic_phone_length_invalid";
        // clang-format on
    }
    void formChecks()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, birthday);
        QFETCH(QString, email);
        QFETCH(QString, phone);
        QFETCH(QString, key);
        // The age and year checks depend on today, so the date is pinned to keep the rows valid in
        // later years.
        Validation::setClock([] { return QDate(2025, 6, 1); });
        const std::optional<QString> message = desktop ? ProfileFormModel::desktopCheck(birthday, email, phone)
                                                       : ProfileFormModel::mobileCheck(birthday, email, phone);
        // No message and an empty key both become an empty string. Where no translation is loaded,
        // qtTrId returns the id itself, so a wrong message still differs from the expected one.
        QCOMPARE(message.value_or(QString()), key.isEmpty() ? QString() : qtTrId(key.toLatin1().constData()));
    }

    void birthdayPickers()
    {
        Validation::setClock([] { return QDate(2025, 6, 1); });
        const QDate last = R::desktopPickerLastDate();
        // 6570 days are 18 × 365. Counted back from 1 June 2025 they reach 6 June 2007, five days
        // after the true eighteen-year limit.
        QCOMPARE(last, QDate(2025, 6, 1).addDays(-6570));
        QCOMPARE(R::desktopPickerInitialDate(QStringLiteral("09/03/1990")), QDate(1990, 3, 9));
        // Text that isn't a date and a date after the last allowed one both open the picker on
        // that last date.
        QCOMPARE(R::desktopPickerInitialDate(QStringLiteral("nonsense")), last);
        QCOMPARE(R::desktopPickerInitialDate(QStringLiteral("01/01/2020")), last);
        // The picker writes day, month, year, the same order desktopPickerInitialDate reads, so a
        // picked date can be opened again.
        QCOMPARE(R::formatPickedDate(QDate(1990, 3, 9)), QStringLiteral("09/03/1990"));
        // 6570 days fall short of 18 years by the leap days: the last dates are refused.
        QCOMPARE(R::checkPickedBirthday(last), qtTrId("validation_old_not_less_18"));
        // Someone who turns eighteen on the pinned day itself is accepted, and the empty string
        // means there is no message.
        QCOMPARE(R::checkPickedBirthday(QDate(2007, 6, 1)), QString());
        QCOMPARE(R::galleryStartIndex(false, 1, 3), 1);
        // With the flag set, the third argument is added to the index: 1 + 3 = 4. Without it the
        // index stays 1.
        QCOMPARE(R::galleryStartIndex(true, 1, 3), 4);
        QCOMPARE(R::mailtoUrl(QStringLiteral("support@tasklora.com")).toString(),
                 QStringLiteral("mailto:support@tasklora.com"));
    }
};

// The moc file has to be included here because the Q_OBJECT class is declared in a .cpp file. Its
// meta-object is how Qt Test finds the private slots and pairs each test with its _data function.
QTEST_MAIN(ProfileViewsTest)
#include "profile_views_test.moc"
