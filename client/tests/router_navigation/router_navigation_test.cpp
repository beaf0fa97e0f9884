// SPDX-License-Identifier: MIT
// The router object: navigation, re-running the redirect on session changes, and which
// pages are kept alive from one location to the next.
#include "app/app_routes.h"
#include "core/router/default_router.h"
#include "core/router/route_page.h"
#include "core/router/route_page_model.h"
#include "core/services/auth/auth_state_source.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives a real DefaultRouter over the app's own route table, with a session that the test
// switches by hand. A test moves the router, then compares its state and its page models at once,
// without waiting for the event loop, so navigation and the answer to a session change must both
// be finished when the call returns. Whether a page was kept is judged by comparing RoutePage
// pointers from before and after a move. A model tester watches the page models as they change and
// turns an inconsistent row signal into a test failure.
class FakeAuth : public AuthStateSource {
public:
    bool isConnected() const override { return connected; }
    // Stores the value before the signal, because a listener may call isConnected() while it is
    // being told and must read the new state. It emits even when the value is the same.
    void set(bool value)
    {
        connected = value;
        emit authStateChanged();
    }
    bool connected = false;
};

// The page titles in row order, from the bottom page to the topmost, so one comparison checks both
// which pages are there and how they are stacked.
QStringList titles(RoutePageModel *model)
{
    QStringList result;
    for (int i = 0; i < model->rowCount(); ++i)
        result << model->pageAt(i)->title();
    return result;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its own session and router,
// the session first, so that it outlives the router that holds a pointer to it.
class RouterNavigationTest : public QObject {
    Q_OBJECT
private slots:
    void startOpensHomeOrThePlatformLocation();
    void namedNavigationKeepsParametersInOneSegment();
    void sessionChangesReRunTheRedirect();
    void pagesAreKeptWhileTheirClassStays();
    void keptValuesGoWithTheirPage();
    void shellRoutesNestTheirNavigator();
    void pushAndPop();
    void tooManyRedirectsShowTheErrorPage();
};

void RouterNavigationTest::startOpensHomeOrThePlatformLocation()
{
    FakeAuth auth;
    DefaultRouter router(&auth, AppRoutes::routes());
    QAbstractItemModelTester pagesTester(router.pages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    router.start();
    QCOMPARE(router.state()->location(), QStringLiteral("/home"));
    QCOMPARE(router.state()->routeName(), QStringLiteral("home"));

    // A location given to start() passes the same redirect as any other. The session is signed out
    // here, so the protected page gives way to the sign-in page, which keeps the wanted path in
    // "from".
    router.start(QStringLiteral("/myMissions"));
    QCOMPARE(router.state()->location(), QStringLiteral("/login?from=/myMissions"));
    QCOMPARE(router.state()->routeName(), QStringLiteral("login"));
    QCOMPARE(router.state()->queryParameters().value(QStringLiteral("from")).toString(), QStringLiteral("/myMissions"));
}

void RouterNavigationTest::namedNavigationKeepsParametersInOneSegment()
{
    FakeAuth auth;
    auth.connected = true;
    DefaultRouter router(&auth, AppRoutes::routes());
    QAbstractItemModelTester pagesTester(router.pages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The slashes in the value have to be escaped when the location is built. Put in raw,
    // "../../chat" would add three segments and could lead to another route; as "..%2F..%2Fchat"
    // it stays one segment, and pathParameters() gives back the unescaped text.
    QVERIFY(router.goNamed(QStringLiteral("viewMyMission"),
                           {{QStringLiteral("idMission"), QStringLiteral("../../chat")}},
                           {{QStringLiteral("isViewRequests"), QStringLiteral("true")}}));
    QCOMPARE(router.state()->routeName(), QStringLiteral("viewMyMission"));
    QCOMPARE(router.state()->fullPath(), QStringLiteral("/myMissions/viewMyMission/:idMission"));
    QCOMPARE(router.state()->pathParameters().value(QStringLiteral("idMission")).toString(),
             QStringLiteral("../../chat"));
    QCOMPARE(router.state()->location(),
             QStringLiteral("/myMissions/viewMyMission/..%2F..%2Fchat?isViewRequests=true"));

    // This value has no slash to escape, yet a path clean-up would take it for the parent folder.
    // The route must still match, with the two dots as its parameter.
    QVERIFY(router.goNamed(QStringLiteral("viewMission"), {{QStringLiteral("idMission"), QStringLiteral("..")}}));
    QCOMPARE(router.state()->routeName(), QStringLiteral("viewMission"));
    QCOMPARE(router.state()->pathParameters().value(QStringLiteral("idMission")).toString(), QStringLiteral(".."));

    // Unknown names and missing parameters go nowhere.
    QVERIFY(!router.goNamed(QStringLiteral("nowhere")));
    QVERIFY(!router.goNamed(QStringLiteral("viewMission")));
    QCOMPARE(router.state()->routeName(), QStringLiteral("viewMission"));
}

void RouterNavigationTest::sessionChangesReRunTheRedirect()
{
    FakeAuth auth;
    auth.connected = true;
    DefaultRouter router(&auth, AppRoutes::routes());
    QAbstractItemModelTester pagesTester(router.pages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    router.go(QStringLiteral("/profile"));
    QCOMPARE(router.state()->routeName(), QStringLiteral("profile"));

    // Created after the first go(), so it counts only what the sign-out causes. One change is
    // expected: listeners must not see a state between "/profile" and the sign-in page.
    QSignalSpy changed(router.state(), &RouterState::changed);
    auth.set(false);
    QCOMPARE(router.state()->location(), QStringLiteral("/login?from=/profile"));
    QCOMPARE(changed.count(), 1);

    // A signed-in user on the sign-in page stays there; the page itself moves on.
    auth.set(true);
    QCOMPARE(router.state()->location(), QStringLiteral("/login?from=/profile"));

    // A public page stays through a sign-out; the query of a protected page is not carried.
    router.go(QStringLiteral("/home"));
    auth.set(false);
    QCOMPARE(router.state()->location(), QStringLiteral("/home"));
    // Signed in again first, since "/chatView" is protected and go() would otherwise be redirected
    // before the sign-out under test.
    auth.set(true);
    router.go(QStringLiteral("/chatView?chatId=7"));
    auth.set(false);
    QCOMPARE(router.state()->location(), QStringLiteral("/login?from=/chatView"));
}

void RouterNavigationTest::pagesAreKeptWhileTheirClassStays()
{
    FakeAuth auth;
    auth.connected = true;
    DefaultRouter router(&auth, AppRoutes::routes());
    RoutePageModel *pages = router.pages();
    QAbstractItemModelTester tester(pages, QAbstractItemModelTester::FailureReportingMode::QtTest);

    router.go(QStringLiteral("/home"));
    QCOMPARE(titles(pages), QStringList{QStringLiteral("home")});
    RoutePage *homeBase = pages->pageAt(0);

    router.go(QStringLiteral("/home/viewMission/1"));
    QCOMPARE(titles(pages), (QStringList{QStringLiteral("home"), QStringLiteral("viewMission")}));
    QCOMPARE(pages->pageAt(0), homeBase);
    // A page counts as covered while another lies above it in the model. The same object must
    // become uncovered again once the overlay goes.
    QVERIFY(homeBase->covered());
    RoutePage *overlay = pages->pageAt(1);
    QVERIFY(!overlay->covered());

    // Another mission, then another overlay: both levels are updated in place.
    router.go(QStringLiteral("/home/viewMission/2"));
    QCOMPARE(pages->pageAt(0), homeBase);
    QCOMPARE(pages->pageAt(1), overlay);
    QCOMPARE(overlay->arguments().value(QStringLiteral("idMission")).toString(), QStringLiteral("2"));
    router.go(QStringLiteral("/home/viewOtherPin/3"));
    QCOMPARE(pages->pageAt(1), overlay);
    // The route name has changed although the object has not, so a kept page must take over the
    // new route's data and not just its arguments.
    QCOMPARE(overlay->routeName(), QStringLiteral("viewOtherPin"));

    router.go(QStringLiteral("/home"));
    QCOMPARE(pages->rowCount(), 1);
    QCOMPARE(pages->pageAt(0), homeBase);
    QVERIFY(!homeBase->covered());

    // The stable key of the mission view keeps its list across missions and the requests toggle.
    router.go(QStringLiteral("/myMissions/viewMyMission/1"));
    // The bottom page is now of another kind, so it is replaced and not updated in place.
    QVERIFY(pages->pageAt(0) != homeBase);
    RoutePage *missionView = pages->pageAt(1);
    router.go(QStringLiteral("/myMissions/viewMyMission/2?isViewRequests=true"));
    QCOMPARE(pages->pageAt(1), missionView);
    QCOMPARE(missionView->arguments().value(QStringLiteral("isViewRequests")).toBool(), true);
    router.go(QStringLiteral("/myMissions/updateMission/2"));
    // The depth is the same as before, but a page is not reused for its position alone: here,
    // unlike between the two overlays above, a new one takes the place.
    QVERIFY(pages->pageAt(1) != missionView);
}

// What a page's views keep stays while its route and path parameters do (a query, such as the
// chat selected, keeps it), and goes with another route, other parameters or the page itself.
void RouterNavigationTest::keptValuesGoWithTheirPage()
{
    FakeAuth auth;
    auth.connected = true;
    DefaultRouter router(&auth, AppRoutes::routes());
    RoutePageModel *pages = router.pages();
    QAbstractItemModelTester tester(pages, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QString key = QStringLiteral("form.title");

    router.go(QStringLiteral("/myMissions/updateMission/1"));
    RoutePage *edit = pages->pageAt(1);
    // An invalid QVariant means that nothing is kept under the key.
    QVERIFY(!edit->kept(key).isValid());
    edit->keep(key, QStringLiteral("typed"));
    router.go(QStringLiteral("/myMissions/updateMission/1?x=1"));
    QCOMPARE(pages->pageAt(1), edit);
    QCOMPARE(edit->kept(key).toString(), QStringLiteral("typed"));
    router.go(QStringLiteral("/myMissions/updateMission/2"));
    // The page object survives the step from mission 1 to 2, so its kept values must be cleared
    // explicitly; they do not vanish with the object. Otherwise the text typed for one mission
    // would turn up in the form of the next.
    QCOMPARE(pages->pageAt(1), edit);
    QVERIFY(!edit->kept(key).isValid());

    router.go(QStringLiteral("/home/viewMission/1"));
    RoutePage *overlay = pages->pageAt(1);
    overlay->keep(key, QStringLiteral("typed"));
    // The parameter value stays "1" and the page object stays too, so the change of route alone
    // has to clear the values.
    router.go(QStringLiteral("/home/viewOtherPin/1"));
    QCOMPARE(pages->pageAt(1), overlay);
    QVERIFY(!overlay->kept(key).isValid());

    router.go(QStringLiteral("/chatView"));
    pages->pageAt(0)->keep(key, QStringLiteral("typed"));
    router.go(QStringLiteral("/chatView?chatId=c-1"));
    QCOMPARE(pages->pageAt(0)->kept(key).toString(), QStringLiteral("typed"));
    // Leaving for another location drops the chat page, so coming back must begin with nothing
    // kept.
    router.go(QStringLiteral("/home"));
    router.go(QStringLiteral("/chatView"));
    QVERIFY(!pages->pageAt(0)->kept(key).isValid());
}

// A shell route fills two levels: pages(0) holds the frame and pages(1) the page shown inside it.
// Moving between routes of the same shell must change only the inner level and leave the frame
// object alone.
void RouterNavigationTest::shellRoutesNestTheirNavigator()
{
    FakeAuth auth;
    auth.connected = true;
    DefaultRouter router(&auth, AppRoutes::routes());
    router.go(QStringLiteral("/profile"));
    QAbstractItemModelTester frameTester(router.pages(0), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester nestedTester(router.pages(1), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(titles(router.pages(0)), QStringList{QStringLiteral("ProfilePage")});
    QCOMPARE(titles(router.pages(1)), QStringList{QStringLiteral("profile")});
    RoutePage *frame = router.pages(0)->pageAt(0);

    router.goNamed(QStringLiteral("ratings"));
    QCOMPARE(router.state()->location(), QStringLiteral("/profile/ratings"));
    QCOMPARE(router.pages(0)->pageAt(0), frame);
    QCOMPARE(titles(router.pages(1)), QStringList{QStringLiteral("ratings")});

    // This route stands outside the shell, so its page takes the outer level and the nested model
    // must be emptied, or a page would remain there without a frame.
    router.goNamed(QStringLiteral("profile_ratings"));
    QCOMPARE(titles(router.pages(0)), QStringList{QStringLiteral("profile_ratings")});
    QCOMPARE(router.pages(1)->rowCount(), 0);
}

void RouterNavigationTest::pushAndPop()
{
    FakeAuth auth;
    auth.connected = true;
    DefaultRouter router(&auth, AppRoutes::routes());
    QAbstractItemModelTester tester(router.pages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    router.go(QStringLiteral("/payment/failure?orderId=1"));
    // go() leaves nothing to return to, so pop() refuses and reports false.
    QVERIFY(!router.pop());
    QVERIFY(router.pushNamed(QStringLiteral("payment")));
    QCOMPARE(router.state()->routeName(), QStringLiteral("payment"));
    // The last row is the topmost page, and it must agree with the route that the state reports.
    QCOMPARE(router.pages()->pageAt(router.pages()->rowCount() - 1)->routeName(), QStringLiteral("payment"));

    QVERIFY(router.pop());
    // Popping restores the full earlier location, its query included.
    QCOMPARE(router.state()->location(), QStringLiteral("/payment/failure?orderId=1"));
    QVERIFY(!router.pop());

    // Replacing adds no entry to go back to, unlike a push, so the pop() after it fails and must
    // leave the location as it is.
    router.replaceNamed(QStringLiteral("chatView"));
    QCOMPARE(router.state()->location(), QStringLiteral("/chatView"));
    QVERIFY(!router.pop());
    QCOMPARE(router.state()->location(), QStringLiteral("/chatView"));
}

void RouterNavigationTest::tooManyRedirectsShowTheErrorPage()
{
    FakeAuth auth;
    DefaultRouter router(&auth, AppRoutes::routes());
    QAbstractItemModelTester tester(router.pages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QString chain = QStringLiteral("/home");
    // Wraps the location six times, escaping the earlier layers again on each turn: "/home"
    // becomes "/?from=%2Fhome", then "/?from=%2F%3Ffrom%3D%252Fhome". Following one "from" thus
    // uncovers the next redirect, until the router gives up.
    for (int i = 0; i < 6; ++i)
        chain = QStringLiteral("/?from=") + QString::fromLatin1(QUrl::toPercentEncoding(chain));
    router.go(chain);
    QVERIFY(router.state()->failed());
    QCOMPARE(titles(router.pages()), QStringList{QStringLiteral("errorScreen")});

    // The failure must not stick: the next go() clears it. An unknown path is not a failure of
    // this kind, but has a page of its own.
    router.go(QStringLiteral("/settings"));
    QVERIFY(!router.state()->failed());
    QCOMPARE(router.state()->routeName(), QStringLiteral("notFound"));
}

// A QCoreApplication is enough, as the tests read only state and models and open no window.
QTEST_GUILESS_MAIN(RouterNavigationTest)
#include "router_navigation_test.moc"
