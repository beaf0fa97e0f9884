// SPDX-License-Identifier: MIT
// The purchase page, the in-app browser and the success page's confirmation.
#include "payment_pages_test.h"
#include "app/scope_root.h"

#include "apps/client/payment/presentation/payment_browser.h"
#include "apps/client/payment/presentation/payment_failure_model.h"
#include "apps/client/payment/presentation/payment_page_model.h"
#include "apps/client/payment/presentation/payment_success_model.h"
#include "apps/client/payment/presentation/receipt_printer.h"
#include "core/scope/user_scope.h"
#include "services/localization/locale_format.h"

#include <QAbstractItemModelTester>
#include <QtTest>

// Qt Test calls this before each test function, and again for each data row, so every row starts
// with a new fixture, a signed-in user and an empty list of moves. A QVERIFY that fails here keeps
// the test function from running at all, so the tests may use f and provider without checking them
// again.
void PaymentPagesTest::init()
{
    f = std::make_unique<paymenttest::Fixture>();
    QVERIFY(f->backend);
    QVERIFY(f->signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")));
    provider = ScopeRoot::current<PaymentProvider>();
    QVERIFY(provider);
    moves.clear();
    documentsDir = std::make_unique<QTemporaryDir>();
    // The printer library the build writes beside the application library.
    ReceiptPrinter::setFolder(QStringLiteral(TASKLORA_RECEIPT_PRINTER_DIR));
    // Page moves are recorded instead of carried out, so a test can compare the route and query a
    // page asked for. The handler is shared by all pages and captures this, which is why cleanup()
    // must replace it.
    PaymentNavigation::setNavigate(
        [this](PaymentNavigation::Verb verb, const QString &route, const QVariantMap &query) {
            moves.append({verb, route, query});
        });
    // A return caught by the browser goes into the same list, stored as a Go whose route is the
    // whole location, query string included, and whose query map stays empty. Tests that expect no
    // navigation therefore need to look only at moves.
    PaymentBrowser::setReturnHandler([this](const QString &location) {
        moves.append({PaymentNavigation::Verb::Go, location, {}});
    });
}

// Runs after each test function or data row, also when it failed. The empty handlers come first
// because the ones set in init() point into this object. The provider is let go before the fixture
// it was obtained under is destroyed; keep that order.
void PaymentPagesTest::cleanup()
{
    PaymentNavigation::setNavigate({});
    PaymentBrowser::setReturnHandler({});
    ReceiptPrinter::setChooser({});
    provider.clear();
    f.reset();
}

// ---- purchase page

void PaymentPagesTest::payRule_data()
{
    // The first row meets all four conditions and every other row changes exactly one input from
    // it, so a failing row names the condition that is no longer checked. A new condition needs
    // its own column and one more such row.
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("pack");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("enabled");
    // clang-format off
    QTest::newRow("all four") << false << true << true << "t" << true;
    QTest::newRow("loading") << true << true << true << "t" << false;
    QTest::newRow("no pack") << false << false << true << "t" << false;
    QTest::newRow("terms not accepted") << false << true << false << "t" << false;
    QTest::newRow("no token") << false << true << true << "" << false;
    // clang-format on
}

void PaymentPagesTest::payRule()
{
    QFETCH(bool, loading);
    QFETCH(bool, pack);
    QFETCH(bool, accepted);
    QFETCH(QString, token);
    QFETCH(bool, enabled);
    // The rule is tested as a plain function of its four inputs, with no page, provider or
    // challenge. payFollowsSelectionTermsAndToken() checks that the page feeds it the right
    // values.
    QCOMPARE(PaymentPageModel::payEnabledFor(loading, pack, accepted, token), enabled);
}

void PaymentPagesTest::amountLine_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("price");
    // clang-format off
    QTest::newRow("English") << "en_US" << "500 DZD";
    QTest::newRow("French") << "fr_FR" << "500 DZD";
    // The figure in the locale's digits, still before the currency inside the Arabic sentence.
    QTest::newRow("Arabic") << "ar_SA" << "\u0665\u0660\u0660 DZD";
    // clang-format on
}

// Both texts are built under the row's locale, and the old default is put back before the first
// QCOMPARE. A failing QCOMPARE returns from the function at once, so restoring later would leave
// the wrong locale in place for the tests that follow.
void PaymentPagesTest::amountLine()
{
    QFETCH(QString, locale);
    QFETCH(QString, price);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString shownPrice = PaymentPageModel::priceText(500);
    const QString line = PaymentPageModel::amountLineFor(500);
    QLocale::setDefault(before);
    // U+2066 and U+2069 open and close a left-to-right isolate. Without them the bidirectional
    // text rules could move the currency to the other side of the figure inside a right-to-left
    // sentence.
    const QString isolated = QChar(0x2066) + price + QChar(0x2069);
    QCOMPARE(shownPrice, isolated);
    // The label is looked up after the default locale is restored. That is fine because qtTrId()
    // takes its text from the installed translators, not from the default QLocale, so the label is
    // the same in all three rows.
    QCOMPARE(line, qtTrId("generic_Amount_To_Pay") + QLatin1Char(' ') + isolated);
}

void PaymentPagesTest::packsAndTheirOrder()
{
    PaymentPageModel page(provider.data());
    const auto *packs = page.packs();
    // The tester listens to the model's signals and reports any broken row or index contract as a
    // failure of the running test. It needs no further calls, it just has to live as long as the
    // model is being exercised.
    QAbstractItemModelTester tester(page.packs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(packs->rowCount(), 3);
    QStringList summary;
    for (int row = 0; row < packs->rowCount(); ++row) {
        const QModelIndex i = packs->index(row);
        // Each row becomes one string, so a single comparison covers order, roles and values. Row
        // 1 gives "P120 1000 120 pack_Popular *": id, price, coins, title key, and a star for the
        // best value, which no other row may carry.
        summary << QStringLiteral("%1 %2 %3 %4%5")
                       .arg(i.data(PaymentPackListModel::PackIdRole).toString())
                       .arg(i.data(PaymentPackListModel::PriceRole).toInt())
                       .arg(i.data(PaymentPackListModel::CoinsRole).toInt())
                       .arg(i.data(PaymentPackListModel::TitleKeyRole).toString(),
                            i.data(PaymentPackListModel::BestValueRole).toBool() ? QStringLiteral(" *") : QString());
    }
    QCOMPARE(summary,
             (QStringList{QStringLiteral("P50 500 50 pack_Starter"), QStringLiteral("P120 1000 120 pack_Popular *"),
                          QStringLiteral("P250 2000 250 pack_Pro")}));
    QVERIFY(!page.hasSelection());
    QCOMPARE(page.currency(), QStringLiteral("DZD"));
}

// Pack, terms and token in any order enable Pay; unticking disables it again.
void PaymentPagesTest::payFollowsSelectionTermsAndToken()
{
    // The terms are ticked in the provider before the page exists. Without this the check after
    // opened() would pass even if nothing reset the value, because it would have been unticked all
    // along.
    provider->conditionsToggled(true);
    PaymentPageModel page(provider.data());
    QAbstractItemModelTester packsTester(page.packs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    HumanCheckController challenge;
    page.setChallenge(&challenge);
    page.opened();
    QVERIFY(!provider->acceptConditions()); // every visit starts unticked

    // The token is issued on the challenge alone and is then expected in the provider, which
    // proves the link made by setChallenge(). With neither pack nor terms yet, Pay has to stay
    // disabled.
    issueToken(challenge, QStringLiteral("token-7"));
    QCOMPARE(provider->validationCaptchaToken(), QStringLiteral("token-7"));
    QVERIFY(!page.payEnabled());
    page.setAcceptConditions(true);
    QVERIFY(!page.payEnabled());
    QSignalSpy selection(&page, &PaymentPageModel::selectionChanged);
    // The pack is the last missing condition, so this call is what enables Pay. Index 1 is P120,
    // hence the price of 1000, and the selection signal must come exactly once.
    page.select(1);
    QCOMPARE(selection.size(), 1);
    QCOMPARE(page.selectedPrice(), 1000);
    QVERIFY(page.payEnabled());
    page.setAcceptConditions(false);
    QVERIFY(!page.payEnabled());
    page.setAcceptConditions(true);
    page.select(7); // out of range: nothing changes
    QCOMPARE(page.selectedIndex(), 1);
    QVERIFY(page.payEnabled());
}

// The challenge of the purchase page: no automatic retry, a manual refresh after a
// time-out, a new challenge when a token expires, and an action label the service takes.
void PaymentPagesTest::theChallengeOfThePurchasePage()
{
    HumanCheckController challenge;
    challenge.setPreset(HumanCheckController::MobilePayment);
    QCOMPARE(challenge.settings().action, QStringLiteral("payment-mobile"));
    QCOMPARE(challenge.settings().retry, QStringLiteral("never"));
    QCOMPARE(challenge.settings().refreshTimeout, QStringLiteral("manual"));
    QCOMPARE(challenge.settings().refreshExpired, QStringLiteral("auto"));
    QVERIFY(challenge.refreshOnExpiry());
    challenge.setPreset(HumanCheckController::DesktopPayment);
    QVERIFY(!challenge.settings().action.isEmpty());
    // The first argument is the wanted label and the second the fallback. "Paiement" is kept,
    // while a label in Arabic letters and one containing spaces are both replaced by "Payment".
    QCOMPARE(HumanCheckController::actionLabel(QStringLiteral("Paiement"), QStringLiteral("Payment")),
             QStringLiteral("Paiement"));
    QCOMPARE(HumanCheckController::actionLabel(QStringLiteral("الدفع"), QStringLiteral("Payment")),
             QStringLiteral("Payment"));
    QCOMPARE(HumanCheckController::actionLabel(QStringLiteral("Paiement en ligne"), QStringLiteral("Payment")),
             QStringLiteral("Payment"));
}

// Pay registers the order, spends the token, asks for a new challenge and opens the
// processor's page in the in-app browser.
void PaymentPagesTest::payOpensTheProcessorsPage()
{
    PaymentPageModel page(provider.data());
    QAbstractItemModelTester packsTester(page.packs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    HumanCheckController challenge;
    page.setChallenge(&challenge);
    issueToken(challenge, QStringLiteral("token-8"));
    page.setAcceptConditions(true);
    page.select(1);
    // The spy is created after the setup, so it counts only the changes pay() makes: one when
    // waiting begins and one when it ends. The refresh count is likewise read first and compared
    // as a difference, so earlier refreshes do not matter.
    QSignalSpy waiting(&page, &PaymentPageModel::waitingChanged);
    const int refreshes = challenge.refreshCount();

    awaitTask(page.pay());
    QCOMPARE(waiting.size(), 2); // shown, then closed
    QVERIFY(!page.waiting());
    // The token is gone from the provider once pay() has finished, and that alone disables Pay
    // again, although the pack and the terms were not touched. A second order needs the token of
    // the refreshed challenge.
    QVERIFY(provider->validationCaptchaToken().isEmpty());
    QCOMPARE(challenge.refreshCount(), refreshes + 1);
    QVERIFY(!page.payEnabled());
    QVERIFY(page.browser()->active());
    QVERIFY(page.browser()->url().toString().startsWith(f->backend->baseUrl() + QStringLiteral("/test/satim/pay/")));
    const auto sent = f->backend->requestsTo(QStringLiteral("/payment/register_order"));
    QCOMPARE(sent.size(), 1);
    // The challenge token travels in a header and the pack id in the body. The header must still
    // hold token-8 even though the provider's copy is cleared by the time pay() ends.
    QCOMPARE(sent.first().request.header("X-Turnstile-Token"), QByteArray("token-8"));
    QVERIFY(sent.first().request.body.contains("\"product\":\"P120\""));
}

void PaymentPagesTest::aRefusedOrderShowsTheFailureAndSpendsTheToken()
{
    PaymentPageModel page(provider.data());
    QAbstractItemModelTester packsTester(page.packs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    HumanCheckController challenge;
    page.setChallenge(&challenge);
    issueToken(challenge, QStringLiteral("token-9"));
    page.setAcceptConditions(true);
    page.select(0);
    QSignalSpy failed(&page, &PaymentPageModel::registrationFailed);
    // The failure has to be set up before pay() sends its request. The pattern is anchored at both
    // ends, so no other path can use it up.
    f->backend->failNext("POST", QStringLiteral("^/payment/register_order$"),
                         Response::error(500, QStringLiteral("ServerError"), QStringLiteral("down")));
    awaitTask(page.pay());
    QCOMPARE(failed.size(), 1);
    // The token is spent on a refused order too, so Pay stays disabled until the challenge
    // delivers another one, even with the pack and terms still chosen. The browser must not open,
    // since there is no payment page to show.
    QVERIFY(provider->validationCaptchaToken().isEmpty());
    QVERIFY(!page.browser()->active());
    QVERIFY(!page.payEnabled());
}

void PaymentPagesTest::payWithoutAPackDoesNothing()
{
    PaymentPageModel page(provider.data());
    QAbstractItemModelTester packsTester(page.packs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // pay() is called directly, past the disabled button, with no pack selected, no terms accepted
    // and no challenge attached. The task must still finish, or awaitTask() would have nothing to
    // return, and it must leave no request and no waiting state behind.
    awaitTask(page.pay());
    QVERIFY(f->backend->requestsTo(QStringLiteral("/payment/register_order")).isEmpty());
    QVERIFY(!page.waiting());
}

// ---- in-app browser

void PaymentPagesTest::openableAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("openable");
    // clang-format off
    QTest::newRow("https") << "https://test.satim.dz/payment/merchants/pay.html?mdOrder=1" << true;
    QTest::newRow("loopback http") << "http://127.0.0.1:5000/test/satim/pay/1" << true;
    QTest::newRow("localhost http") << "http://localhost:5000/pay" << true;
    QTest::newRow("plain http") << "http://satim.dz/pay" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("user info") << "https://user:pw@satim.dz/pay" << false;
    QTest::newRow("empty") << "" << false;
    // clang-format on
}

void PaymentPagesTest::openableAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, openable);
    // Each row gets a new browser, so active() starts out false. A refused address must leave it
    // that way: the return value of open() and the state have to agree.
    PaymentBrowser browser;
    QCOMPARE(browser.open(QUrl(url)), openable);
    QCOMPARE(browser.active(), openable);
}

void PaymentPagesTest::onlyTheClientsOwnOriginIsCaught_data()
{
    // Each row has one of three outcomes: followed by the view, dropped silently, or dropped and
    // handed on as a route. The column "followed" is what acceptsNavigation() returns; "routed" is
    // the expected location, empty when there is none. In the first row %2D comes out as a plain
    // hyphen, while %20 stays encoded in the route.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<bool>("followed");
    QTest::addColumn<QString>("routed");
    // clang-format off
    QTest::newRow("success return") << "https://client.tasklora.test/payment/success?orderId=o%2D1&x=a%20b" << true
                                    << false << "/payment/success?orderId=o-1&x=a%20b";
    // Host names ignore case, so the capital letters still match the client's address.
    QTest::newRow("failure return") << "https://CLIENT.tasklora.test/payment/failure?orderId=2" << true << false
                                    << "/payment/failure?orderId=2";
    // Other in-app paths are no return: ignored, not followed.
    QTest::newRow("purchase page") << "https://CLIENT.tasklora.test/payment" << true << false << "";
    QTest::newRow("profile page") << "https://client.tasklora.test/profile?tab=wallet" << true << false << "";
    QTest::newRow("deeper path") << "https://client.tasklora.test/payment/success/x?orderId=1" << true << false
                                 << "";
    // An encoded slash is not a path separator, so this path differs from /payment/success and is
    // dropped without being routed.
    QTest::newRow("encoded path") << "https://client.tasklora.test/payment%2Fsuccess?orderId=1" << true << false
                                  << "";
    QTest::newRow("client in a frame")
        << "https://client.tasklora.test/payment/success?orderId=1" << false << false << "";
    // The port is part of the origin, so the same host on 8443 counts as a foreign site and the
    // view may follow it. The http address in the next row is treated differently: it is neither
    // followed nor taken as a return.
    QTest::newRow("other port") << "https://client.tasklora.test:8443/payment/success?orderId=1" << true << true
                                << "";
    QTest::newRow("http twin") << "http://client.tasklora.test/payment/success?orderId=1" << true << false << "";
    // The host must match as a whole. A comparison by prefix would take this one for the client
    // and route its order id into the application.
    QTest::newRow("look-alike host") << "https://client.tasklora.test.evil.dz/payment/success?orderId=1" << true
                                     << true << "";
    QTest::newRow("processor page") << "https://acs.bank.dz/3ds" << true << true << "";
    QTest::newRow("blank frame") << "about:blank" << false << true << "";
    // clang-format on
}

void PaymentPagesTest::onlyTheClientsOwnOriginIsCaught()
{
    QFETCH(QString, url);
    QFETCH(bool, mainFrame);
    QFETCH(bool, followed);
    QFETCH(QString, routed);
    PaymentBrowser browser;
    browser.setClientUrl(QUrl(paymenttest::clientUrl));
    // A page has to be open first, because the test goes on to check whether the navigation closes
    // the browser or leaves it active.
    QVERIFY(browser.open(QUrl(QStringLiteral("https://test.satim.dz/pay"))));
    QSignalSpy returned(&browser, &PaymentBrowser::returned);
    // Strict mode keeps QUrl from repairing the row's address, so the browser judges it as the row
    // spells it.
    QCOMPARE(browser.acceptsNavigation(QUrl(url, QUrl::StrictMode), mainFrame), followed);
    if (routed.isEmpty()) {
        // A caught return is posted for after the view's callback: what is posted by now runs.
        QCoreApplication::sendPostedEvents();
        QVERIFY(returned.isEmpty());
        QVERIFY(browser.active());
        QVERIFY(moves.isEmpty());
        return;
    }
    // The wait succeeds only if the signal comes while it is waiting, so nothing may process
    // events between acceptsNavigation() and this line. The signal and the return handler must
    // then report the same location, once each.
    QVERIFY(returned.wait(2000));
    QCOMPARE(returned.first().first().toString(), routed);
    QVERIFY(!browser.active());
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves.first().route, routed);
    // Once caught, the view follows nothing more.
    QVERIFY(!browser.acceptsNavigation(QUrl(QStringLiteral("https://test.satim.dz/pay")), true));
}

// ---- success page

void PaymentPagesTest::aLinkWithoutAnOrderGoesToTheFailurePage()
{
    PaymentSuccessModel page(provider.data());
    QAbstractItemModelTester rowsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // No order id is set, so there is nothing to confirm. The page moves to the failure route with
    // an empty query and sends no request. The move arrives through the event loop, so it is
    // polled for rather than checked straight after start().
    page.start();
    QTRY_COMPARE(moves.size(), 1);
    QCOMPARE(moves.first().route, QStringLiteral("failure"));
    QVERIFY(moves.first().query.isEmpty());
    QVERIFY(f->backend->requestsTo(QStringLiteral("/payment/confirm_order")).isEmpty());
}

void PaymentPagesTest::confirmsAndShowsTheReceipt_data()
{
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<int>("rows");
    // clang-format off
    QTest::newRow("desktop") << false << 9;
    QTest::newRow("mobile") << true << 10;
    // clang-format on
}

void PaymentPagesTest::confirmsAndShowsTheReceipt()
{
    QFETCH(bool, mobile);
    QFETCH(int, rows);
    // Registering through the provider makes this an order the client is waiting for;
    // resultLinksConfirmOnlyTheAwaitedOrderOnce() shows that an unregistered id is not confirmed.
    // The coins are read afterwards, so the later difference of 120 comes from the confirmation
    // alone.
    const auto registration = awaitTask(provider->registerPayment(QStringLiteral("P120")));
    QVERIFY(registration);
    const qint64 coins = f->auth->coins();

    PaymentSuccessModel page(provider.data());
    QAbstractItemModelTester tester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    page.setMobile(mobile);
    page.setOrderId(registration->orderId());
    QSignalSpy changed(&page, &PaymentSuccessModel::changed);
    page.start();
    QCOMPARE(page.view(), PaymentSuccessModel::Redirecting); // confirmation not started yet
    QTRY_COMPARE(page.view(), PaymentSuccessModel::Receipt);
    QVERIFY(changed.size() >= 2); // the loading state, then the answer
    QCOMPARE(f->backend->requestsTo(QStringLiteral("/payment/confirm_order")).size(), 1);
    QCOMPARE(f->auth->coins(), coins + 120);
    QCOMPARE(page.rows()->rowCount(), rows);
    QCOMPARE(page.transactionId(), registration->orderId());
    // The mobile receipt has one row more, so the later rows are counted from the end. The amount
    // at rows - 5 is index 4 on desktop and 5 on mobile, and the card type at rows - 2 is index 7
    // or 8.
    const auto &list = page.rows()->rows();
    QCOMPARE(list.at(0).labelKey, QStringLiteral("generic_Result"));
    QCOMPARE(list.at(0).value, QStringLiteral("Payment accepted"));
    QCOMPARE(list.at(mobile ? 2 : 1).labelKey,
             mobile ? QStringLiteral("payment_Transaction") : QStringLiteral("order_Id"));
    // The client's one amount form.
    QCOMPARE(list.at(rows - 5).value, localeformat::amount(1000));
    QCOMPARE(list.at(rows - 4).value, qtTrId("payment_Accepted"));
    QCOMPARE(list.at(rows - 2).value, QStringLiteral("CIB Card"));
    QVERIFY(moves.isEmpty());
}

void PaymentPagesTest::receiptRows()
{
    // The receipt rows are built straight from a validation, without a page or backend. The
    // callback sets the transaction date, and the missing description and approval code must show
    // as N/A instead of dropping their rows, since the fixed positions depend on that.
    const OrderValidation v = validation(PaymentStatus::success, [](OrderValidationBuilder &b) {
        b.setTransactionDate(DateTime::parse(u"2026-03-01T12:30:00Z"));
    });
    const auto desktop = ReceiptRowsModel::rowsFor(v, false);
    QCOMPARE(desktop.size(), 9);
    QCOMPARE(desktop.at(0).value, QStringLiteral("N/A")); // no description
    // The two identifiers have different values, satim-1 under order_Id and order-1 under
    // order_Number, so swapping them would be noticed.
    QCOMPARE(desktop.at(1), (ReceiptRow{QStringLiteral("order_Id"), {}, QStringLiteral("satim-1")}));
    QCOMPARE(desktop.at(2), (ReceiptRow{QStringLiteral("order_Number"), {}, QStringLiteral("order-1")}));
    QCOMPARE(desktop.at(3), (ReceiptRow{QStringLiteral("payment_Product_Id"), {}, QStringLiteral("P120")}));
    QCOMPARE(desktop.at(6).value, QStringLiteral("N/A")); // no approval code
    QCOMPARE(desktop.at(8).value, QStringLiteral("01/03/2026 13:30:00"));
    const auto mobile = ReceiptRowsModel::rowsFor(v, true);
    QCOMPARE(mobile.size(), 10);
    QCOMPARE(mobile.at(2), (ReceiptRow{QStringLiteral("payment_Transaction"), {}, QStringLiteral("N/A")}));
    // Every label is a translation key, so that no row stays in English.
    for (const ReceiptRow &row : desktop + mobile)
        QVERIFY2(row.fixedLabel.isEmpty() && !row.labelKey.isEmpty(), qPrintable(row.fixedLabel));
    QCOMPARE(ReceiptRowsModel::dateText(std::nullopt), QStringLiteral("-"));
    // Dates are shown one hour ahead of UTC. 23:15:09 on 31 December 2026 becomes 00:15:09 on 1
    // January 2027, so day, month and year must all roll over with the hour. A missing date gives
    // a dash, not N/A.
    QCOMPARE(ReceiptRowsModel::dateText(DateTime::parse(u"2026-12-31T23:15:09Z")),
             QStringLiteral("01/01/2027 00:15:09"));
}

void PaymentPagesTest::theStateDecidesWhereTheSuccessPageGoes_data()
{
    QTest::addColumn<PaymentState>("state");
    QTest::addColumn<int>("view");
    // An empty route means that no move is expected for the state, and the test turns it into the
    // check on whether moveFor() returns a value.
    QTest::addColumn<QString>("route");
    QTest::addColumn<QVariantMap>("query");
    // Loading takes priority over an old error message: the page shows that it is confirming and
    // does not move, or a retry would be sent away by the previous failure.
    PaymentState loading;
    loading.isLoading = true;
    loading.errorMessage = QStringLiteral("left over");
    PaymentState failed;
    failed.errorCode = 504;
    failed.errorMessage = QStringLiteral("Timed out");
    // A refused order is an answer, not an error, so the failure page receives just the order id.
    // The failed state above also passes its message and its code, the number 504 turned into
    // text.
    PaymentState refused;
    refused.orderValidation = validation(PaymentStatus::failure);
    PaymentState accepted;
    accepted.orderValidation = validation(PaymentStatus::success);
    const QVariantMap none;
    // clang-format off
    QTest::newRow("loading") << loading << int(PaymentSuccessModel::Confirming) << QString() << none;
    QTest::newRow("failed") << failed << int(PaymentSuccessModel::Redirecting) << QStringLiteral("failure")
                            << QVariantMap{{QStringLiteral("message"), QStringLiteral("Timed out")},
                                           {QStringLiteral("orderId"), QStringLiteral("o-1")},
                                           {QStringLiteral("errorCode"), QStringLiteral("504")}};
    QTest::newRow("refused order") << refused << int(PaymentSuccessModel::Redirecting) << QStringLiteral("failure")
                                   << QVariantMap{{QStringLiteral("orderId"), QStringLiteral("o-1")}};
    QTest::newRow("accepted") << accepted << int(PaymentSuccessModel::Receipt) << QString() << none;
    // clang-format on
    for (const PaymentStatus::Value value :
         {PaymentStatus::pending, PaymentStatus::created, PaymentStatus::canceled, PaymentStatus::refunded}) {
        // The remaining statuses are neither accepted nor refused. Each of them keeps the
        // redirecting view and produces no move, so none may show a receipt or the failure page.
        const PaymentStatus status(value);
        PaymentState other;
        other.orderValidation = validation(status);
        QTest::newRow(qPrintable(status.name())) << other << int(PaymentSuccessModel::Redirecting) << QString() << none;
    }
}

void PaymentPagesTest::theStateDecidesWhereTheSuccessPageGoes()
{
    QFETCH(PaymentState, state);
    QFETCH(int, view);
    QFETCH(QString, route);
    QFETCH(QVariantMap, query);
    // viewFor() and moveFor() are called on the bare state, so the decision is tested apart from
    // the timing of a real confirmation. The id passed to moveFor() is the one expected back in
    // the query.
    QCOMPARE(int(PaymentSuccessModel::viewFor(state)), view);
    const auto move = PaymentSuccessModel::moveFor(state, QStringLiteral("o-1"));
    QCOMPARE(move.has_value(), !route.isEmpty());
    if (move) {
        QCOMPARE(move->route, route);
        QCOMPARE(move->query, query);
    }
}

// A time-out moves to the failure page once, with the message, order and code.
void PaymentPagesTest::aFailedConfirmationMovesToTheFailurePage()
{
    // The failure is set up before the order is registered. Its pattern matches only
    // confirm_order, so the registration below succeeds and the 504 is kept for the confirmation.
    f->backend->failNext("POST", QStringLiteral("^/payment/confirm_order$"),
                         Response::error(504, QStringLiteral("GatewayTimeout"), QStringLiteral("Processor timed out")));
    const auto registration = awaitTask(provider->registerPayment(QStringLiteral("P50")));
    QVERIFY(registration);
    PaymentSuccessModel page(provider.data());
    QAbstractItemModelTester rowsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    page.setOrderId(registration->orderId());
    page.start();
    QTRY_COMPARE(moves.size(), 1);
    QCOMPARE(moves.first().route, QStringLiteral("failure"));
    QCOMPARE(moves.first().query.value(QStringLiteral("errorCode")).toString(), QStringLiteral("504"));
    QCOMPARE(moves.first().query.value(QStringLiteral("message")).toString(), QStringLiteral("Processor timed out"));
    QCOMPARE(moves.first().query.value(QStringLiteral("orderId")).toString(), registration->orderId());
    provider->conditionsToggled(true); // a later change moves nothing
    QCoreApplication::sendPostedEvents(); // moves are posted: what is posted by now runs
    QCOMPARE(moves.size(), 1);
}

// A result link the client did not wait for (handed over by a page, a message, another program)
// sends nothing and shows only that no order is known; the awaited order is confirmed once,
// however often its link comes and whichever result page it names.
void PaymentPagesTest::resultLinksConfirmOnlyTheAwaitedOrderOnce()
{
    // Counts every confirmation request since init(), not since the last call. The final 1
    // therefore covers the foreign links as well as all three visits with the registered order.
    const auto confirmations
        = [this] { return f->backend->requestsTo(QStringLiteral("/payment/confirm_order")).size(); };
    for (const QString &route : {QStringLiteral("success"), QStringLiteral("failure")}) {
        moves.clear();
        if (route == QLatin1String("success")) {
            PaymentSuccessModel page(provider.data());
            // This id was never registered with the provider. It must not be confirmed, nor be
            // passed on: the failure page gets an empty query.
            page.setOrderId(QStringLiteral("order-from-a-link"));
            page.start();
            QTRY_COMPARE(moves.size(), 1);
            QCOMPARE(moves.first().route, QStringLiteral("failure"));
            QVERIFY(moves.first().query.isEmpty());
        } else {
            PaymentFailureModel page(provider.data());
            page.setOrderId(QStringLiteral("order-from-a-link"));
            // The message and code come from the link, so anyone could have written them. The page
            // must show its own fixed text instead, with no title and no retry.
            page.setMessage(QStringLiteral("Your card is blocked, call 0555"));
            page.setErrorCode(QStringLiteral("504"));
            page.start();
            QCoreApplication::processEvents();
            QCOMPARE(page.messageKey(), QStringLiteral("cannot_Retrieve_Transaction_ID"));
            QVERIFY(page.title().isEmpty());
            QVERIFY(!page.showRetry());
            // Called directly although the button is hidden, because retry() itself must refuse to
            // navigate for an unknown order.
            page.retry();
            QVERIFY(moves.isEmpty());
        }
        QCOMPARE(confirmations(), 0);
    }

    const auto registration = awaitTask(provider->registerPayment(QStringLiteral("P120")));
    QVERIFY(registration);
    const qint64 coins = f->auth->coins();
    // Each visit builds a new page, and the first one is destroyed before the second starts. The
    // second must still reach the receipt, without sending a request of its own.
    for (int visit = 0; visit < 2; ++visit) {
        PaymentSuccessModel page(provider.data());
        page.setOrderId(registration->orderId());
        page.start();
        QTRY_COMPARE(page.view(), PaymentSuccessModel::Receipt);
        QCOMPARE(page.transactionId(), registration->orderId());
    }
    // The same order arrives on the failure page after it was confirmed. It must settle without
    // loading and without asking the backend again, so the total stays at one request and the 120
    // coins are added once.
    PaymentFailureModel failure(provider.data());
    failure.setOrderId(registration->orderId());
    failure.start();
    QCoreApplication::processEvents();
    QVERIFY(!failure.loading());
    QCOMPARE(confirmations(), 1);
    QCOMPARE(f->auth->coins(), coins + 120);
}

// The router keeps the page for a new link of the same route: the new order is confirmed.
void PaymentPagesTest::aNewOrderOnTheSamePageIsConfirmed()
{
    // Both orders are registered before either is confirmed, so the second registration must not
    // make the client forget the first.
    const auto first = awaitTask(provider->registerPayment(QStringLiteral("P50")));
    const auto second = awaitTask(provider->registerPayment(QStringLiteral("P250")));
    QVERIFY(first && second);
    PaymentSuccessModel page(provider.data());
    QAbstractItemModelTester rowsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    page.setOrderId(first->orderId());
    page.start();
    QTRY_COMPARE(page.transactionId(), first->orderId());
    // Setting the id is enough on a page that has already started; there is no second start(). The
    // first receipt is awaited beforehand so that the two confirmations do not overlap, and each
    // order accounts for one of the two requests.
    page.setOrderId(second->orderId());
    QTRY_COMPARE(page.transactionId(), second->orderId());
    QCOMPARE(page.view(), PaymentSuccessModel::Receipt);
    QCOMPARE(f->backend->requestsTo(QStringLiteral("/payment/confirm_order")).size(), 2);
    QVERIFY(moves.isEmpty());
}

// Generates main(), which runs the test slots of the class. A slot with a matching _data slot runs
// once for each of its rows, with init() and cleanup() around every run.
QTEST_MAIN(PaymentPagesTest)
#include "moc_payment_pages_test.cpp"
