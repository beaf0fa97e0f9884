// SPDX-License-Identifier: MIT
// What the session uses of the facade: the bearer token, the current user, device registration.
#include "../facade_support/facade_fixture.h"
#include "../facade_support/fixed_token_push.h"

#include <QtTest>

using namespace facadetest;

// Drives the facade's current-user and device-registration calls against a seeded test back end,
// and checks the results together with the requests it recorded. Each test builds its own Fixture,
// which empties the shared Locator, signs a user in and shares one bearer object with the facade,
// so a token set there reaches the next request. Calls run to their end through runToEnd, which
// keeps either a value or an error to look at. The registration tests add their push service to
// the Locator only once the Fixture exists.
class FacadeSessionTest : public QObject {
    Q_OBJECT
private slots:
    void bearerFollowsTheSharedToken();
    void currentUserPassesTransportErrorsUnchanged();
    void deviceRegistrationNeedsAPushToken_data();
    void deviceRegistrationNeedsAPushToken();
    void deviceRegistrationSendsTheToken();
};

void FacadeSessionTest::bearerFollowsTheSharedToken()
{
    Fixture f(QStringLiteral("amina"));
    auto first = runToEnd(f.facade->currentUser());
    // The value is nested: the outer optional says the call ended without an error, the inner one
    // that there is a user.
    QVERIFY(first.value && *first.value);
    QCOMPARE((*first.value)->id(), QStringLiteral("1"));
    QCOMPARE(f.lastRequest().header("Authorization"), QByteArray("Bearer ") + f.accessToken.toUtf8());
    QCOMPARE(requestLine(f.lastRequest()), QStringLiteral("GET /token/current_user"));

    // A refreshed token replaces the old one on the next call.
    const QString other = f.backend->issueToken(QStringLiteral("yacine"));
    // The facade holds this same bearer object, so it needs no rebuilding; the id going from 1 to
    // 2 shows that the new token decides whose data returns.
    f.bearer->set(other);
    auto second = runToEnd(f.facade->currentUser());
    QVERIFY(second.value && *second.value);
    QCOMPARE((*second.value)->id(), QStringLiteral("2"));
    QCOMPARE(f.lastRequest().header("Authorization"), QByteArray("Bearer ") + other.toUtf8());
}

void FacadeSessionTest::currentUserPassesTransportErrorsUnchanged()
{
    Fixture f(QStringLiteral("amina"));
    // Signed out: the empty token, refused by the back end; the refresh hook has nothing to refresh.
    f.bearer->set(QString());
    auto refused = runToEnd(f.facade->currentUser());
    QVERIFY(refused.done && !refused.value);
    const auto error = refused.errorAs<HttpException>();
    QVERIFY2(error, "not a transport error");
    QVERIFY(error->response());
    QCOMPARE(error->response()->statusCode, std::optional<int>(401));

    // Puts the signed-in token back; the calls below would otherwise still go out signed out.
    f.bearer->set(f.accessToken);
    f.backend->failNext("GET", QStringLiteral("^/token/current_user$"),
                        testbackend::Response::error(500, QStringLiteral("SERVER_ERROR"), QStringLiteral("down")));
    auto failed = runToEnd(f.facade->currentUser());
    QVERIFY(failed.errorAs<HttpException>());
    // Tells this call apart from those whose errors are mapped, such as userById, where a refusal
    // arrives as a ServerFailure.
    QVERIFY(!failed.errorAs<Failure>());

    // An empty body is no user, not an error.
    f.backend->failNext("GET", QStringLiteral("^/token/current_user$"),
                        testbackend::Response::raw({}, "application/json"));
    auto empty = runToEnd(f.facade->currentUser());
    QVERIFY(!empty.error);
    // The outer optional is set and the inner one empty: the call succeeded and found nobody.
    QVERIFY(empty.value && !*empty.value);
}

void FacadeSessionTest::deviceRegistrationNeedsAPushToken_data()
{
    QTest::addColumn<bool>("unregister");
    QTest::addColumn<std::optional<QString>>("token");
    // clang-format off
    QTest::newRow("register, no token") << false << std::optional<QString>();
    QTest::newRow("unregister, no token") << true << std::optional<QString>();
    // This optional holds a value, an empty string, so a test for presence alone would let it
    // through and send a request.
    QTest::newRow("register, empty token") << false << std::optional<QString>(QString());
    // clang-format on
}

void FacadeSessionTest::deviceRegistrationNeedsAPushToken()
{
    QFETCH(bool, unregister);
    QFETCH(std::optional<QString>, token);
    Fixture f(QStringLiteral("amina"));
    // Must follow the Fixture, whose constructor resets the Locator and would drop a service
    // registered earlier.
    Locator::instance().registerSingleton<NotificationService>(std::make_shared<FixedTokenService>(token));
    f.backend->clearRequests();
    LogCapture log;
    // asFlag yields true once a task without a value completes, so done.value means that it ended
    // without throwing.
    auto done = runToEnd(asFlag(unregister ? f.facade->unregisterDevice() : f.facade->registerDevice()));
    QVERIFY(done.value);
    QVERIFY(f.backend->requests().isEmpty());
    // Both calls log the same line, matched letter for letter, so its spelling here has to stay in
    // step with the facade's.
    QCOMPARE(log.lines().filter(QStringLiteral("FBM Token : no token no registation")).size(), 1);
}

void FacadeSessionTest::deviceRegistrationSendsTheToken()
{
    Fixture f(QStringLiteral("amina"));
    const QString token = QStringLiteral("push-token-123");
    Locator::instance().registerSingleton<NotificationService>(std::make_shared<FixedTokenService>(token));
    f.backend->clearRequests();
    LogCapture log;

    auto registered = runToEnd(asFlag(f.facade->registerDevice()));
    QVERIFY(registered.value);
    auto unregistered = runToEnd(asFlag(f.facade->unregisterDevice()));
    QVERIFY(unregistered.value);

    QCOMPARE(f.backend->requests().size(), 2);
    // One text serves both calls; it is compared as compact JSON, so spacing and key order count
    // too.
    const QString body = QStringLiteral(R"({"token":"push-token-123","platform":"windows"})");
    QCOMPARE(requestLine(f.backend->requests()[0].request), QStringLiteral("POST /notifications/register"));
    QCOMPARE(bodyText(f.backend->requests()[0].request), body);
    QCOMPARE(f.backend->requests()[0].request.header("Authorization"), QByteArray("Bearer ") + f.accessToken.toUtf8());
    QCOMPARE(requestLine(f.backend->requests()[1].request), QStringLiteral("POST /notifications/unregister"));
    QCOMPARE(bodyText(f.backend->requests()[1].request), body);

    // The lines say a token exists; the token itself is never written.
    const QStringList lines = log.lines();
    // The two filters do not overlap: the unregister line has a word between "Token" and the
    // colon, so each finds exactly one line.
    QCOMPARE(lines.filter(QStringLiteral("FBM Token : ***")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("FBM Token unregsitred : ***")).size(), 1);
    QVERIFY(lines.filter(token).isEmpty());

    // Transport errors reach the caller unchanged.
    f.backend->failNext("POST", QStringLiteral("^/notifications/register$"),
                        testbackend::Response::error(500, QStringLiteral("SERVER_ERROR"), QStringLiteral("down")));
    auto failed = runToEnd(asFlag(f.facade->registerDevice()));
    QVERIFY(failed.errorAs<HttpException>());
}

QTEST_GUILESS_MAIN(FacadeSessionTest)
#include "facade_session_test.moc"
