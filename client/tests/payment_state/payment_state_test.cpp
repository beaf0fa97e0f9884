// SPDX-License-Identifier: MIT
// The payment state holder over loopback against the seeded test back end, with the real
// authentication service and service facade behind it.
#include "../payment_support/payment_fixture.h"
#include "app/scope_root.h"

#include "apps/client/payment/application/payment_provider.h"
#include "core/scope/user_scope.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/failures/failure.h"
#include "services/failures/failure_text.h"

#include <QTcpServer>
#include <QtTest>

using testbackend::Json;
using testbackend::Response;
using testbackend::TestBackend;

namespace {

using BackendFault = std::function<void(TestBackend &, VxServiceClientService &)>;

} // namespace

// Each test gets the signed-in user's holder from provider(), drives it with awaitTask and
// compares two things: the state the holder shows and the requests the back end recorded. The
// recorded requests matter as much as the state, since several rules here are about what must not
// be sent.
class PaymentStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<paymenttest::Fixture> f;
    // Borrowed from the fixture: valid from init() until cleanup() destroys `f`.
    TestBackend *backend = nullptr;
    // A second owner of the fixture's service, which is why cleanup() has to release it as well.
    std::shared_ptr<AuthService> auth;

    // A failing QVERIFY returns from this helper only: the test is marked as failed, but its
    // caller goes on with the next line.
    void signIn(const QString &user, const QString &password) { QVERIFY(f->signIn(user, password)); }

    // The signed-in user's holder, as the client builds it.
    QPointer<PaymentProvider> provider()
    {
        // Looks the holder up in the current scope each time, so it has to be asked again after
        // another user signs in; a pointer taken earlier still names the previous holder.
        QPointer<PaymentProvider> p = ScopeRoot::current<PaymentProvider>();
        // QVERIFY returns without a value when it fails, which a function with a result cannot do;
        // the void lambda takes that return. The null pointer is then still handed to the caller.
        [&] { QVERIFY(p); }();
        return p;
    }

private slots:
    void init()
    {
        // A new back end and new services for every test and data row, so that orders, recorded
        // requests and planned failures do not reach the next one.
        f = std::make_unique<paymenttest::Fixture>();
        QVERIFY(f->backend);
        backend = f->backend.get();
        auth = f->auth;
        signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass"));
    }

    void cleanup()
    {
        // Released before the fixture: its destructor resets the locator and its own reference,
        // and with this one still held the service would outlive the back end and the root object.
        auth.reset();
        f.reset();
    }

    void registersTheOrderWithTheChallengeToken()
    {
        auto p = provider();
        // The token has to be in the state before the order is registered, since the registration
        // sends it as the X-Turnstile-Token header.
        p->humanCheckPassed(QStringLiteral("token-1"));
        QSignalSpy changed(p.data(), &PaymentProvider::stateChanged);
        backend->clearRequests();
        auto task = p->registerPayment(QStringLiteral("P120"));
        // The call itself starts the work: loading is on before anything awaits the task.
        QVERIFY(p->isLoading());
        const std::optional<OrderRegistration> registration = awaitTask(std::move(task));
        QVERIFY(registration);
        QVERIFY(registration->payUrl().startsWith(backend->baseUrl() + QStringLiteral("/test/satim/pay/")));
        QVERIFY(!p->isLoading());
        QCOMPARE(p->validationCaptchaToken(), QStringLiteral("token-1")); // cleared by the page, not here

        const auto sent = backend->requestsTo(QStringLiteral("/payment/register_order"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().request.header("X-Turnstile-Token"), QByteArray("token-1"));
        QVERIFY(sent.first().request.header("Authorization").startsWith("Bearer "));
        // Compared byte for byte, so the order of the fields and the lack of blanks count too. The
        // baseUrl is the clientUrl that the fixture loads into Environment.
        QCOMPARE(
            sent.first().request.body,
            QByteArray("{\"product\":\"P120\",\"mode\":\"native_mode\",\"baseUrl\":\"https://client.tasklora.test\"}"));
    }

    // A failed registration leaves its text; a later success keeps it (the page shows its own popup).
    void aFailedRegistrationKeepsItsText()
    {
        auto p = provider();
        // Fails one request only, so the second registration below gets the normal answer.
        backend->failNext("POST", QStringLiteral("^/payment/register_order$"),
                          Response::error(500, QStringLiteral("ServerError"), QStringLiteral("Processor unavailable")));
        // A failed registration does not throw: the task gives an empty optional and the text goes
        // into the state.
        QVERIFY(!awaitTask(p->registerPayment(QStringLiteral("P120"))));
        QVERIFY(!p->isLoading());
        QCOMPARE(p->errorMessage(), QStringLiteral("Processor unavailable"));
        // The code stays 0 although the answer was a 500: a failed registration leaves only its
        // text, while a failed confirmation sets both.
        QCOMPARE(p->errorCode(), 0);

        QVERIFY(awaitTask(p->registerPayment(QStringLiteral("P120"))));
        QCOMPARE(p->errorMessage(), QStringLiteral("Processor unavailable"));
    }

    // The confirmation credits the coins once, and the reloaded user carries them.
    void confirmsTheOrderAndReloadsTheUser()
    {
        auto p = provider();
        const qint64 before = auth->coins();
        const auto registration = awaitTask(p->registerPayment(QStringLiteral("P120")));
        QVERIFY(registration);
        // Set up after the registration, so that it counts only the signals of the confirmation.
        QSignalSpy coins(auth.get(), &AuthStateSource::authStateChanged);
        // Drops the requests of the sign-in and the registration; the exact list compared below
        // must hold the confirmation's own two.
        backend->clearRequests();

        auto task = p->confirmPayment(registration->orderId());
        QVERIFY(p->isLoading());
        awaitTask(std::move(task));
        QVERIFY(!p->isLoading());
        QVERIFY(p->state().orderValidation);
        QCOMPARE(p->state().orderValidation->orderId(), registration->orderId());
        QCOMPARE(p->state().orderValidation->orderStatus(), PaymentStatus::success);
        QCOMPARE(p->errorCode(), 0);
        QVERIFY(p->errorMessage().isEmpty());
        QCOMPARE(auth->coins(), before + 120);
        QVERIFY(!coins.isEmpty());
        // Confirm first, then the user: the reload sees the new balance.
        QStringList order;
        for (const auto &r : backend->requests())
            order << r.request.path;
        // The whole list is compared, so a second reload or a repeated confirmation would fail
        // here as well.
        QCOMPARE(order, (QStringList{QStringLiteral("/payment/confirm_order"), QStringLiteral("/token/current_user")}));
        QCOMPARE(backend->requests().first().request.queryValue(QStringLiteral("order_id")), registration->orderId());
    }

    void aFailedConfirmationKeepsCodeAndTextThenASuccessClearsThem()
    {
        auto p = provider();
        const auto registration = awaitTask(p->registerPayment(QStringLiteral("P50")));
        QVERIFY(registration);
        backend->failNext(
            "POST", QStringLiteral("^/payment/confirm_order$"),
            Response::error(504, QStringLiteral("GatewayTimeout"), QStringLiteral("Processor timed out")));
        awaitTask(p->confirmPayment(registration->orderId()));
        QCOMPARE(p->errorCode(), 504);
        QCOMPARE(p->errorMessage(), QStringLiteral("Processor timed out"));
        QVERIFY(!p->state().orderValidation);
        QVERIFY(!p->isLoading());
        // The log was not cleared in this test, so the sign-in's request counts; a reload after
        // the failed confirmation would make it 2.
        QVERIFY(backend->requestsTo(QStringLiteral("/token/current_user")).size() == 1); // the sign-in's only

        // Has to come before the second confirmPayment, because an order is otherwise confirmed
        // only once.
        p->allowRetry(registration->orderId()); // the user's retry
        awaitTask(p->confirmPayment(registration->orderId()));
        QCOMPARE(p->errorCode(), 0);
        QVERIFY(p->errorMessage().isEmpty());
        QVERIFY(p->state().orderValidation);
    }

    // An order is confirmed only when this holder registered it and still awaits it, and once:
    // the same or another id from anywhere else sends nothing and changes nothing.
    void onlyAnAwaitedOrderIsConfirmedOnce()
    {
        auto p = provider();
        backend->clearRequests();
        const PaymentState before = p->state();
        awaitTask(p->confirmPayment(QStringLiteral("order-from-a-link")));
        // Nothing was registered yet, so the foreign id must leave no error, no loading flag and
        // no validation behind.
        QCOMPARE(p->state(), before);
        QVERIFY(!p->isOwnOrder(QStringLiteral("order-from-a-link")));

        const auto registration = awaitTask(p->registerPayment(QStringLiteral("P50")));
        QVERIFY(registration);
        QVERIFY(p->isOwnOrder(registration->orderId()));
        awaitTask(p->confirmPayment(registration->orderId()));
        QVERIFY(p->state().orderValidation);
        awaitTask(p->confirmPayment(registration->orderId()));
        QCOMPARE(backend->requestsTo(QStringLiteral("/payment/confirm_order")).size(), 1);
        // Ownership outlasts the confirmation: isOwnOrder tells who registered the order, not
        // whether it is still awaited.
        QVERIFY(p->isOwnOrder(registration->orderId()));
        // Only a time-out or a refusal can be tried again.
        p->allowRetry(registration->orderId());
        awaitTask(p->confirmPayment(registration->orderId()));
        QCOMPARE(backend->requestsTo(QStringLiteral("/payment/confirm_order")).size(), 1);

        const auto timedOut = awaitTask(p->registerPayment(QStringLiteral("P120")));
        QVERIFY(timedOut);
        backend->failNext(
            "POST", QStringLiteral("^/payment/confirm_order$"),
            Response::error(504, QStringLiteral("GatewayTimeout"), QStringLiteral("Processor timed out")));
        // The requests add up from here: 1 from the first order, 2 with this time-out, still 2
        // after the foreign id, and 3 after the allowed retry.
        awaitTask(p->confirmPayment(timedOut->orderId()));
        QCOMPARE(p->errorCode(), 504);
        // Allowing a retry must not make an unknown id an awaited one.
        p->allowRetry(QStringLiteral("order-from-a-link"));
        awaitTask(p->confirmPayment(QStringLiteral("order-from-a-link")));
        QCOMPARE(backend->requestsTo(QStringLiteral("/payment/confirm_order")).size(), 2);
        p->allowRetry(timedOut->orderId());
        awaitTask(p->confirmPayment(timedOut->orderId()));
        QCOMPARE(backend->requestsTo(QStringLiteral("/payment/confirm_order")).size(), 3);
        QVERIFY(p->state().orderValidation);
    }

    // What the holder makes of the back end's refusals: the confirmation keeps the code and
    // the text, the e-mail returns the same text and leaves the confirmation's alone.
    void failuresGiveTheirCodeAndText_data()
    {
        // The fault is a function because each row breaks something different: one the client's
        // address, the other the back end's answers. QFETCH must name the same type as the column.
        QTest::addColumn<BackendFault>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("no connection") << BackendFault([](TestBackend &, VxServiceClientService &facade) {
            // A port nobody listens on: no answer at all.
            QTcpServer closed;
            // Listening without a port number lets the system pick a free one. The server closes
            // at the end of the lambda, so the port refuses connections by the time the order is
            // confirmed.
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            // The port is read while the server still listens; once closed it reports 0.
            facade.backendClient().httpClient().setBaseUrl(
                QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
        }) << 504 << somethingWentWrongText();
        QTest::newRow("server") << BackendFault([](TestBackend &b, VxServiceClientService &) {
            const Response refused = Response::error(403, QStringLiteral("FORBIDDEN"), QStringLiteral("Order refused"));
            // Both paths are refused, since the test confirms an order and then sends an e-mail.
            b.failAlways("POST", QStringLiteral("^/payment/confirm_order$"), refused);
            b.failAlways("POST", QStringLiteral("/send-receipt$"), refused);
        }) << 403 << QStringLiteral("Order refused");
    }

    void failuresGiveTheirCodeAndText()
    {
        QFETCH(BackendFault, fault);
        QFETCH(int, code);
        QFETCH(QString, text);
        auto p = provider();
        const std::optional<OrderRegistration> registration = awaitTask(p->registerPayment(QStringLiteral("P50")));
        QVERIFY(registration);
        // Applied after the registration, which has to succeed: without an awaited order
        // confirmPayment would send nothing and no failure would show.
        fault(*backend, *Locator::instance().get<VxServiceClientService>());
        awaitTask(p->confirmPayment(registration->orderId()));
        QCOMPARE(p->errorCode(), code);
        QCOMPARE(p->errorMessage(), text);
        QVERIFY(!p->isLoading());

        // Clears the code and text of the confirmation, so that the empty values checked last
        // prove that the e-mail wrote none of its own.
        p->reset();
        const std::optional<QString> mailed
            = awaitTask(p->sendReceiptByEmail(QStringLiteral("a@b.dz"), QStringLiteral("t-1")));
        // The result is the failure text; an empty optional means that the e-mail was sent.
        QCOMPARE(mailed, std::optional<QString>(text));
        QVERIFY(p->errorMessage().isEmpty());
        QCOMPARE(p->errorCode(), 0);
    }

    // Failures that no answer of the back end makes: their code, or 500 without one.
    void failureCodes_data()
    {
        // An exception_ptr keeps the thrown type through the table, and the code is derived from
        // that type.
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<int>("code");
        QTest::newRow("auth") << std::make_exception_ptr(AuthFailure(QStringLiteral("Session expired"))) << 401;
        QTest::newRow("platform without code")
            << std::make_exception_ptr(PlatformFailure(QStringLiteral("Storage locked"))) << 500;
        QTest::newRow("unknown") << std::make_exception_ptr(UnknownFailure()) << 500;
        QTest::newRow("no failure") << std::make_exception_ptr(std::runtime_error("boom")) << 500;
    }

    void failureCodes()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(int, code);
        QCOMPARE(PaymentProvider::failureCodeOf(error), code);
    }

    void emailsTheReceiptAsTyped()
    {
        auto p = provider();
        // The blanks around the address are deliberate: they must reach the request body
        // untrimmed.
        auto task = p->sendReceiptByEmail(QStringLiteral("  amina@example.com "), QStringLiteral("t-1"));
        QVERIFY(p->isLoading());
        QCOMPARE(awaitTask(std::move(task)), std::optional<QString>());
        QVERIFY(!p->isLoading());
        const auto sent = backend->requestsTo(QStringLiteral("/payment/payment/t-1/send-receipt"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().request.body, QByteArray("{\"email\":\"  amina@example.com \"}"));
    }

    void anUnknownReceiptFailsAndLeavesTheStateAlone()
    {
        auto p = provider();
        // Moves the state away from its defaults, so that a download which reset it would be
        // noticed.
        p->conditionsToggled(true);
        const PaymentState before = p->state();
        QVERIFY(awaitTask(p->downloadReceipt(QStringLiteral("t-1"))).startsWith("%PDF-"));
        // Unlike the registration and the e-mail, a failed download throws, so its caller has to
        // catch the failure.
        QVERIFY_THROWS_EXCEPTION(ServerFailure, awaitTask(p->downloadReceipt(QStringLiteral("t-404"))));
        QCOMPARE(p->state(), before);
    }

    // Another user (or none) gets another holder, and an answer for the previous one is dropped.
    void anotherUserStartsOverAndLateAnswersAreDropped()
    {
        QPointer<PaymentProvider> p = provider();
        const auto registration = awaitTask(p->registerPayment(QStringLiteral("P120")));
        QVERIFY(registration);
        p->conditionsToggled(true);
        p->humanCheckPassed(QStringLiteral("t"));

        // A reload of the same user keeps everything.
        QVERIFY(awaitTask(auth->reloadCurrentUser()));
        QVERIFY(p->acceptConditions());

        // Holds the answer back for 400 ms, so that the confirmation is still under way when the
        // other user signs in.
        backend->delay("POST", QStringLiteral("^/payment/confirm_order$"), 400);
        auto late = p->confirmPayment(registration->orderId());
        QVERIFY(p->isLoading());
        signIn(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass"));
        QPointer<PaymentProvider> yacines = provider();
        QVERIFY(yacines != p);
        // The new holder starts from the defaults: neither the accepted conditions nor the token
        // carry over.
        QCOMPARE(yacines->state(), PaymentState{});
        QTRY_VERIFY(!p); // amina's holder goes with her scope
        // The task must still finish although its holder is gone; the comparison after it shows
        // that the late answer did not land in the new holder.
        awaitTask(std::move(late));
        QCOMPARE(yacines->state(), PaymentState{});

        yacines->conditionsToggled(true);
        awaitTask(auth->closeSession());
        // Without a user there is no current holder at once, while the old object may be deleted a
        // little later, hence the retrying check that follows.
        QVERIFY(!ScopeRoot::current<PaymentProvider>());
        QTRY_VERIFY(!yacines);
    }

    void theTextFormMasksTheToken()
    {
        PaymentState s;
        // A recognisable value, so that its absence from the text form can be checked.
        s.validationCaptchaToken = QStringLiteral("secret-token");
        s.errorCode = 504;
        const QString text = s.toString();
        QVERIFY(text.startsWith(QStringLiteral("PaymentState(acceptConditions: false, ")));
        QVERIFY(!text.contains(QStringLiteral("secret-token")));
        QVERIFY(text.contains(QStringLiteral("errorCode: 504")));
        PaymentState same = s;
        // Equal states must have equal hashes; the next step changes a single field and expects
        // equality to end.
        QCOMPARE(qHash(same), qHash(s));
        same.errorMessage = QStringLiteral("x");
        QVERIFY(!(same == s));
    }
};

// Runs with a QCoreApplication: no window system is needed, but the network and the awaited tasks
// need its event loop.
QTEST_GUILESS_MAIN(PaymentStateTest)
#include "payment_state_test.moc"
