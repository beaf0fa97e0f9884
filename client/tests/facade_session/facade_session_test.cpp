// SPDX-License-Identifier: MIT
// What the session uses of the facade: the bearer token, the current user, device registration.
#include "../facade_support/facade_fixture.h"

#include <QtTest>

using namespace facadetest;

class FacadeSessionTest : public QObject {
Q_OBJECT
private slots:
    void bearerTokenFollowsUpdateOAuthToken();
    void currentUserPassesTransportErrorsUnchanged();
};

void FacadeSessionTest::bearerTokenFollowsUpdateOAuthToken()
{
    Fixture f(QStringLiteral("amina"));
    auto first = run(f.facade->currentUser());
    QVERIFY(first.value && *first.value);
    QCOMPARE((*first.value)->id(), QStringLiteral("1"));
    QCOMPARE(f.lastRequest().header("Authorization"), QByteArray("Bearer ") + f.accessToken.toUtf8());
    QCOMPARE(requestLine(f.lastRequest()), QStringLiteral("GET /token/current_user"));

    // A refreshed token replaces the old one on the next call.
    const QString other = f.backend->issueToken(QStringLiteral("yacine"));
    f.facade->updateOAuthToken(other);
    auto second = run(f.facade->currentUser());
    QVERIFY(second.value && *second.value);
    QCOMPARE((*second.value)->id(), QStringLiteral("2"));
    QCOMPARE(f.lastRequest().header("Authorization"), QByteArray("Bearer ") + other.toUtf8());
}

void FacadeSessionTest::currentUserPassesTransportErrorsUnchanged()
{
    Fixture f(QStringLiteral("amina"));
    // Signed out: the empty token, refused by the back end; the refresh hook has nothing to refresh.
    f.facade->updateOAuthToken(QString());
    auto refused = run(f.facade->currentUser());
    QVERIFY(refused.done && !refused.value);
    const auto error = refused.errorAs<HttpException>();
    QVERIFY2(error, "not a transport error");
    QVERIFY(error->response());
    QCOMPARE(error->response()->statusCode, std::optional<int>(401));

    f.facade->updateOAuthToken(f.accessToken);
    f.backend->failNext("GET", QStringLiteral("^/token/current_user$"),
                        testbackend::Response::error(500, QStringLiteral("SERVER_ERROR"), QStringLiteral("down")));
    auto failed = run(f.facade->currentUser());
    QVERIFY(failed.errorAs<HttpException>());
    QVERIFY(!failed.errorAs<Failure>());

    // An empty body is no user, not an error.
    f.backend->failNext("GET", QStringLiteral("^/token/current_user$"), testbackend::Response::raw({}, "application/json"));
    auto empty = run(f.facade->currentUser());
    QVERIFY(!empty.error);
    QVERIFY(empty.value && !*empty.value);
}

QTEST_GUILESS_MAIN(FacadeSessionTest)
#include "facade_session_test.moc"
