// SPDX-License-Identifier: MIT
// The route table, the sign-in redirect and named locations, as pure functions.
#include "app/app_routes.h"
#include "core/router/route_location.h"
#include "core/router/route_redirect.h"
#include "core/router/route_table.h"

#include <QtTest>

using Query = QList<std::pair<QString, QString>>;

// Tests the application's route table through three operations: matching a location to a route,
// building a location from a route's name and parameters, and deciding where a location redirects.
// Slots ending in _data fill rows of test data, and QtTest then runs the slot of the same base
// name once for each row, which fetches the columns by name. The expected route list serves both
// the order check and the round trip from name to location and back. The slots share one table
// that none of them reassigns, so no slot prepares anything for another.
class RouterTableTest : public QObject {
    Q_OBJECT
private slots:
    void treeHasTheFullPathsInOrder();
    void everyRouteResolvesToItsNameAndBack_data();
    void everyRouteResolvesToItsNameAndBack();
    void redirect_data();
    void redirect();
    void resolveFollowsAtMostFiveRedirects();
    void namedLocationsEncodeEachParameterAsOneSegment();
    void pageArguments_data();
    void pageArguments();
    void levelsStackParentsAndShells();
    void overlayPanels_data();
    void overlayPanels();

private:
    // Built once with the test object, from the same route lists that treeHasTheFullPathsInOrder
    // passes to extractPaths, so both ways of reading the routes start from equal input.
    RouteTable m_table{AppRoutes::routes()};
};

namespace {

// Holds pointers to string literals, which live as long as the program, so nothing here owns or
// frees memory. The tests convert both fields with fromLatin1, so the text has to stay within
// Latin-1.
struct Expected {
    const char *fullPath;
    const char *name;
};

// The route tree in tree order: parents before their children.
const QList<Expected> &expectedRoutes()
{
    // Created on the first call and returned by reference, so callers can loop over it without a
    // copy. The order matters because it is compared index by index with the table: a new route
    // needs its row at the same position here, and the count in treeHasTheFullPathsInOrder raised
    // with it.
    static const QList<Expected> list = {
        {"/intro-video", "intro-video"},
        {"/login", "login"},
        {"/resetPassword", "resetPassword"},
        {"/newPassword", "newPassword"},
        {"/notFound", "notFound"},
        {"/home", "home"},
        {"/home/viewMission/:idMission", "viewMission"},
        {"/home/viewOtherPin/:idPin", "viewOtherPin"},
        {"/home/chatFromViewMission/:idMission/:idChat", "chatFromViewMission"},
        {"/home/addMissionFromHome", "addMissionFromHome"},
        {"/myMissions", "myMissions"},
        {"/myMissions/addMissionFromMyMission", "addMissionFromMyMission"},
        {"/myMissions/updateMission/:idMission", "updateMission"},
        {"/myMissions/missionLinks/:idMission", "missionLinks"},
        {"/myMissions/missionLinks/:idMission/chat/:idChat", "chatFromRequestsMission"},
        {"/myMissions/viewMyMission/:idMission", "viewMyMission"},
        {"/myMissions/rateUserFromMission/:idMission", "rateUserFromMission"},
        {"/myMissions/otherUserProfile/:userId", "otherUserProfileFromMission"},
        {"/myMissions/reportAbuse/:missionId/:userId", "reportAbuseFromMission"},
        {"/viewOtherUserProfileFromHome/:id/:missionId", "viewOtherUserProfile"},
        {"/viewOtherUserProfileFromRequset/:id/:missionId", "viewOtherUserProfileFromRequset"},
        {"/viewOtherUserProfileFromMission/:id/:missionId", "viewOtherUserProfileFromMission"},
        {"/reportAbuseFromUserProfileFromHome/:reportedUserId/:missionId", "reportAbuseFromUserProfileFromHome"},
        {"/reportAbuseFromUserProfileFromRequest/:reportedUserId/:missionId", "reportAbuseFromUserProfileFromRequest"},
        {"/chat", "chatList"},
        {"/chatView", "chatView"},
        {"/profile_settings", "profile_settings"},
        {"/profile_details", "profile_details"},
        {"/profile_ratings", "profile_ratings"},
        {"/profile_myWallet", "profile_myWallet"},
        {"/profile_paymentsHistory", "profile_paymentsHistory"},
        {"/profile", "profile"},
        {"/profile/ratings", "ratings"},
        {"/myWallet", "myWallet"},
        {"/payments_history", "payments_history"},
        {"/myRequests", "myRequests"},
        {"/myRequests/viewMissionFromRequest/:idMission", "viewMissionFromRequest"},
        {"/myRequests/viewMissionFromRequest/:idMission/chat/:idChat", "chatFromViewMissionFromRequest"},
        {"/payment", "payment"},
        {"/payment/success", "success"},
        {"/payment/failure", "failure"},
    };
    return list;
}

} // namespace

void RouterTableTest::treeHasTheFullPathsInOrder()
{
    // Filled in step, so index i of both lists is the same route. A right name attached to the
    // wrong path therefore fails one of the comparisons below.
    QStringList paths;
    QStringList names;
    for (const auto &e : expectedRoutes()) {
        paths << QString::fromLatin1(e.fullPath);
        names << QString::fromLatin1(e.name);
    }
    // A fixed number guards the expected list itself: a route removed from both the application
    // and the list would still pass the comparisons that follow.
    QCOMPARE(paths.size(), 41);
    QCOMPARE(m_table.fullPaths(), paths);
    QCOMPARE(m_table.names(), names);
    // The path list read from the route lists agrees with the table used for matching.
    QCOMPARE(RouteTable::extractPaths(AppRoutes::routes()), paths);
}

void RouterTableTest::everyRouteResolvesToItsNameAndBack_data()
{
    // The column names and types must agree with the QFETCH lines of the test slot. The route name
    // doubles as the row's tag, so a failure report names the route.
    QTest::addColumn<QString>("fullPath");
    QTest::addColumn<QString>("name");
    for (const auto &e : expectedRoutes())
        QTest::newRow(e.name) << QString::fromLatin1(e.fullPath) << QString::fromLatin1(e.name);
}

void RouterTableTest::everyRouteResolvesToItsNameAndBack()
{
    QFETCH(QString, fullPath);
    QFETCH(QString, name);

    // One distinct value per parameter, with characters that must stay inside the segment.
    RouteParams params;
    // Captures the name without its colon: "/home/chatFromViewMission/:idMission/:idChat" yields
    // idMission, then idChat. A path without parameters yields nothing, and params stays empty.
    static const QRegularExpression parameter(QStringLiteral(":(\\w+)"));
    auto it = parameter.globalMatch(fullPath);
    int n = 0;
    while (it.hasNext()) {
        ++n;
        // The first value becomes "v1/?x&1" and the second "v2/?x&2". The slash, question mark and
        // ampersand would split the location if left unencoded, and the differing numbers expose
        // two parameters that were swapped.
        params.insert(it.next().captured(1), QStringLiteral("v%1/?x&%2").arg(n).arg(n));
    }

    // The result is optional and is checked before it is dereferenced. The query value has a space
    // and an ampersand, so the last comparison also proves that query values are encoded and
    // decoded symmetrically.
    const auto location = m_table.locationFor(name, params, {{QStringLiteral("q"), QStringLiteral("a b&c")}});
    QVERIFY(location);
    QVERIFY(m_table.pathExists(*location));
    const auto match = m_table.match(*location);
    QVERIFY(match);
    QCOMPARE(match->name, name);
    // This is the pattern with its ":" names, not the concrete location, so it shows which route
    // matched even where two routes have a similar shape.
    QCOMPARE(match->fullPath, fullPath);
    QCOMPARE(match->pathParameters, params);
    QCOMPARE(match->queryParameters.value(QStringLiteral("q")), QStringLiteral("a b&c"));
}

void RouterTableTest::redirect_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("expected"); // empty: no redirect

    // Stands for "no redirect": redirect() turns an absent result into an empty string, which
    // compares equal to this one.
    const QString none;
    // clang-format off
    QTest::newRow("root") << "/" << false << "/home";
    // An empty location and a doubled slash both count as the root, which leads to "/home" whether
    // or not the user is signed in.
    QTest::newRow("empty") << "" << true << "/home";
    QTest::newRow("doubled root") << "//" << true << "/home";
    // Only one step is tested here, so a signed-out user is sent to "/profile" although that page
    // needs a sign-in. The second step, to the sign-in page, appears in
    // resolveFollowsAtMostFiveRedirects.
    QTest::newRow("root with from") << "/?from=/profile" << false << "/profile";
    // The value decodes to "/chatView?chatId=7", so a target can bring its own query along once it
    // is encoded.
    QTest::newRow("root with encoded from") << "/?from=%2FchatView%3FchatId%3D7" << true << "/chatView?chatId=7";
    // A value starting with two slashes would be read as a host name in a URL. This row and the
    // next two expect such targets to be dropped in favour of "/home".
    QTest::newRow("from to another host") << "/?from=//evil.example/x" << false << "/home";
    QTest::newRow("from as absolute link") << "/?from=https://evil.example" << false << "/home";
    // "%5C" is an encoded backslash, so the target has to be judged after decoding: the raw text
    // starts with a single slash like an ordinary path.
    QTest::newRow("from with backslash") << "/?from=/%5Cevil.example" << false << "/home";
    QTest::newRow("empty from") << "/?from=" << false << "/home";
    // clang-format on

    for (const char *pub : {"/home", "/login", "/resetPassword", "/newPassword?token=t&login=l", "/notFound"})
        // clang-format off
        QTest::newRow(qPrintable(QStringLiteral("public out ") + QLatin1String(pub))) << pub << false << none;
    // The trailing slash is tolerated when the route is looked up, and the user is not redirected
    // just to remove it.
    QTest::newRow("home with trailing slash") << "/home/" << false << none;

    QTest::newRow("mission view out") << "/home/viewMission/12" << false << "/login?from=/home/viewMission/12";
    QTest::newRow("my missions out") << "/myMissions" << false << "/login?from=/myMissions";
    // Only the path goes into "from": chatId=7 is lost on the way to the sign-in page. The payment
    // return row below behaves the same way.
    QTest::newRow("query dropped") << "/chatView?chatId=7" << false << "/login?from=/chatView";
    // The percent sign of the existing escape is encoded again, so "%26" becomes "%2526". Decoding
    // "from" once then gives back "/home/viewMission/a%26b", whose parameter is still a single
    // encoded segment.
    QTest::newRow("from is encoded") << "/home/viewMission/a%26b" << false << "/login?from=/home/viewMission/a%2526b";
    QTest::newRow("add from home out") << "/home/addMissionFromHome" << false << "/login?from=/home/addMissionFromHome";
    QTest::newRow("payment return out") << "/payment/success?orderId=5" << false << "/login?from=/payment/success";

    QTest::newRow("mission view in") << "/home/viewMission/12" << true << none;
    // A signed-in user may stay on the sign-in page; it does not send them on to "/home".
    QTest::newRow("login in") << "/login" << true << none;
    QTest::newRow("payment return in") << "/payment/success?orderId=5" << true << none;
    QTest::newRow("doubled and trailing slashes") << "/myMissions//viewMyMission/3/" << true << none;
    QTest::newRow("deep chat child") << "/myMissions/missionLinks/5/chat/9" << true << none;
    // clang-format on

    for (const bool in : {false, true}) {
        // Each unknown location is tried signed in and signed out with the same expected result,
        // so a missing route wins over the sign-in check: a signed-out user sees "/notFound", not
        // "/login".
        const QString who = in ? QStringLiteral(" in") : QStringLiteral(" out");
        // clang-format off
        QTest::newRow(qPrintable(QStringLiteral("unknown") + who)) << "/settings" << in << "/notFound";
        // "viewMission" is a child of "/home", so its path means nothing without that prefix.
        QTest::newRow(qPrintable(QStringLiteral("child at top level") + who)) << "/viewMission/12" << in << "/notFound";
        QTest::newRow(qPrintable(QStringLiteral("mission child at top level") + who)) << "/viewMyMission/5" << in << "/notFound";
        QTest::newRow(qPrintable(QStringLiteral("extra segment") + who)) << "/home/viewMission/12/extra" << in << "/notFound";
        QTest::newRow(qPrintable(QStringLiteral("unknown mission child") + who)) << "/myMissions/unknown" << in << "/notFound";
        QTest::newRow(qPrintable(QStringLiteral("case sensitive") + who)) << "/Home" << in << "/notFound";
        // With the trailing slash ignored, no segment is left for :idMission. A parameter has to
        // have a value, so this is not the mission page with an empty id.
        QTest::newRow(qPrintable(QStringLiteral("empty parameter") + who)) << "/home/viewMission/" << in << "/notFound";
        // Paths are compared by whole segments; sharing the first letters with "/login" is not a
        // match.
        QTest::newRow(qPrintable(QStringLiteral("login prefix only") + who)) << "/loginx" << in << "/notFound";
        // clang-format on
    }
}

void RouterTableTest::redirect()
{
    QFETCH(QString, location);
    QFETCH(bool, signedIn);
    QFETCH(QString, expected);
    // Tests a single redirect decision; following a chain to its end is the job of
    // RouteRedirect::resolve, tested below.
    QCOMPARE(RouteRedirect::redirect(location, signedIn, m_table).value_or(QString()), expected);
}

void RouterTableTest::resolveFollowsAtMostFiveRedirects()
{
    // "/" with "from" sends the redirect on again; a signed-out user ends at the sign-in page.
    auto r = RouteRedirect::resolve(QStringLiteral("/?from=/profile"), false, m_table);
    // Two steps are counted: "/?from=/profile" goes to "/profile", and that goes to
    // "/login?from=/profile". The sign-in page is public, so the chain ends there.
    QVERIFY(!r.failed);
    QCOMPARE(r.location, QStringLiteral("/login?from=/profile"));
    QCOMPARE(r.redirects, 2);

    // Each pass wraps the previous location in another root with "from". After five passes there
    // are five layers around "/home", and each redirect peels off one, so the limit is reached but
    // not exceeded.
    QString chain = QStringLiteral("/home");
    for (int i = 0; i < RouteRedirect::maxRedirects; ++i)
        chain = RouteLocation::build(QStringLiteral("/"), {{QStringLiteral("from"), chain}});
    r = RouteRedirect::resolve(chain, true, m_table);
    QVERIFY(!r.failed);
    // The literal 5 pins the value of maxRedirects, which the loop above takes from the class.
    QCOMPARE(r.redirects, 5);
    QCOMPARE(r.location, QStringLiteral("/home"));

    // A sixth layer needs one redirect more than allowed, and resolve reports failure instead of
    // following it.
    chain = RouteLocation::build(QStringLiteral("/"), {{QStringLiteral("from"), chain}});
    QVERIFY(RouteRedirect::resolve(chain, true, m_table).failed);
}

void RouterTableTest::namedLocationsEncodeEachParameterAsOneSegment()
{
    // Returns an optional, which equals a plain string only when it holds that same string, so the
    // comparisons below also fail if no location was built.
    const auto viewMission = [this](const QString &id) {
        return m_table.locationFor(QStringLiteral("viewMission"), {{QStringLiteral("idMission"), id}});
    };
    QCOMPARE(viewMission(QStringLiteral("42")), QStringLiteral("/home/viewMission/42"));
    QCOMPARE(viewMission(QStringLiteral("a/b")), QStringLiteral("/home/viewMission/a%2Fb"));
    // Dots normally need no encoding, but a segment of just ".." means "one level up" in a path,
    // so here they are escaped. In the next row the encoded slashes make the dots part of a longer
    // segment, and they can stay as they are.
    QCOMPARE(viewMission(QStringLiteral("..")), QStringLiteral("/home/viewMission/%2E%2E"));
    QCOMPARE(viewMission(QStringLiteral("../../myMissions")), QStringLiteral("/home/viewMission/..%2F..%2FmyMissions"));
    QCOMPARE(viewMission(QStringLiteral("1?x=2#f")), QStringLiteral("/home/viewMission/1%3Fx%3D2%23f"));
    // These ids make the full round trip. "%2F" is meant as literal text: its percent sign has to
    // be encoded too, or matching would decode it to a slash.
    for (const QString &id : {QStringLiteral(".."), QStringLiteral("."), QStringLiteral("../../myMissions"),
                              QStringLiteral("1?x=2#f"), QStringLiteral("%2F")}) {
        const auto match = m_table.match(*viewMission(id));
        QVERIFY2(match, qPrintable(id));
        QCOMPARE(match->name, QStringLiteral("viewMission"));
        QCOMPARE(match->pathParameters.value(QStringLiteral("idMission")), id);
    }

    // No location is built when a parameter is empty or missing, or when the name is unknown. An
    // empty id would otherwise give "/home/viewMission/", which the redirect rows treat as not
    // found.
    QVERIFY(!viewMission(QString()));
    QVERIFY(!m_table.locationFor(QStringLiteral("viewMission"), {}));
    QVERIFY(!m_table.locationFor(QStringLiteral("noSuchRoute"), {}));
    QCOMPARE(m_table.locationFor(QStringLiteral("addMissionFromMyMission"), {}),
             QStringLiteral("/myMissions/addMissionFromMyMission"));
    QCOMPARE(m_table.locationFor(
                 QStringLiteral("chatFromRequestsMission"),
                 {{QStringLiteral("idMission"), QStringLiteral("4")}, {QStringLiteral("idChat"), QStringLiteral("8")}}),
             QStringLiteral("/myMissions/missionLinks/4/chat/8"));
    // "&" and "=" inside a value are encoded, so "7&x=1" stays one chatId and does not add a
    // parameter x.
    QCOMPARE(
        m_table.locationFor(QStringLiteral("chatView"), {}, Query{{QStringLiteral("chatId"), QStringLiteral("7&x=1")}}),
        QStringLiteral("/chatView?chatId=7%26x%3D1"));
    // Slashes stay readable in a query value while "?" and "=" are encoded, the same form the
    // sign-in redirect gives its "from".
    QCOMPARE(m_table.locationFor(QStringLiteral("otherUserProfileFromMission"),
                                 {{QStringLiteral("userId"), QStringLiteral("9")}},
                                 Query{{QStringLiteral("from"), QStringLiteral("/myMissions/missionLinks/4?a=b")}}),
             QStringLiteral("/myMissions/otherUserProfile/9?from=/myMissions/missionLinks/4%3Fa%3Db"));
}

void RouterTableTest::pageArguments_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QVariantMap>("arguments");

    const QString missionId = QStringLiteral("missionId");
    // The mission id arrives as text under the name missionId, although the path calls it
    // idMission. The flag is a real bool and is present even when false.
    const auto viewMy = [&](bool requests) {
        return QVariantMap{{missionId, QStringLiteral("42")}, {QStringLiteral("isViewRequests"), requests}};
    };
    // clang-format off
    QTest::newRow("view requests") << "/myMissions/viewMyMission/42?isViewRequests=true" << viewMy(true);
    // Only the exact text "true" switches the flag on. Capitals, "1" and a missing query all give
    // false.
    QTest::newRow("view requests capitals") << "/myMissions/viewMyMission/42?isViewRequests=TRUE" << viewMy(false);
    QTest::newRow("view requests digit") << "/myMissions/viewMyMission/42?isViewRequests=1" << viewMy(false);
    QTest::newRow("view without query") << "/myMissions/viewMyMission/42" << viewMy(false);
    QTest::newRow("update") << "/myMissions/updateMission/42" << QVariantMap{{missionId, QStringLiteral("42")}};
    // requestsOnly does not come from the location; this route adds it. The chat route below it
    // does not carry the flag.
    QTest::newRow("links") << "/myMissions/missionLinks/42"
                           << QVariantMap{{missionId, QStringLiteral("42")}, {QStringLiteral("requestsOnly"), true}};
    QTest::newRow("links chat") << "/myMissions/missionLinks/42/chat/7"
                                << QVariantMap{{missionId, QStringLiteral("42")}, {QStringLiteral("chatId"), QStringLiteral("7")}};
    QTest::newRow("rate") << "/myMissions/rateUserFromMission/42" << QVariantMap{{missionId, QStringLiteral("42")}};
    // Without a usable "from" the key returnLocation is left out altogether, not set to an empty
    // value. The rows with a foreign or an empty "from" expect the same.
    QTest::newRow("profile no from") << "/myMissions/otherUserProfile/9" << QVariantMap{{QStringLiteral("userId"), QStringLiteral("9")}};
    QTest::newRow("profile from") << "/myMissions/otherUserProfile/9?from=/myMissions"
                                  << QVariantMap{{QStringLiteral("userId"), QStringLiteral("9")},
                                                 {QStringLiteral("returnLocation"), QStringLiteral("/myMissions")}};
    QTest::newRow("profile from elsewhere") << "/myMissions/otherUserProfile/9?from=//evil.example"
                                            << QVariantMap{{QStringLiteral("userId"), QStringLiteral("9")}};
    QTest::newRow("report") << "/myMissions/reportAbuse/3/9"
                            << QVariantMap{{missionId, QStringLiteral("3")}, {QStringLiteral("userId"), QStringLiteral("9")}};
    // This chat route and the home one keep the path's own names idMission and idChat, while the
    // chat under missionLinks renames them to missionId and chatId. A page reading these arguments
    // depends on which route opened it.
    QTest::newRow("request chat") << "/myRequests/viewMissionFromRequest/7/chat/9"
                                  << QVariantMap{{QStringLiteral("idMission"), QStringLiteral("7")}, {QStringLiteral("idChat"), QStringLiteral("9")}};
    QTest::newRow("home chat") << "/home/chatFromViewMission/7/9"
                               << QVariantMap{{QStringLiteral("idMission"), QStringLiteral("7")}, {QStringLiteral("idChat"), QStringLiteral("9")}};
    QTest::newRow("other profile empty from") << "/viewOtherUserProfileFromHome/5/6?from="
                                              << QVariantMap{{QStringLiteral("userId"), QStringLiteral("5")}, {missionId, QStringLiteral("6")}};
    QTest::newRow("report profileUri") << "/reportAbuseFromUserProfileFromRequest/5/6?profileUri=/viewOtherUserProfileFromRequset/5/6"
                                       << QVariantMap{{QStringLiteral("reportedUserId"), QStringLiteral("5")}, {missionId, QStringLiteral("6")},
                                                      {QStringLiteral("profileUri"), QStringLiteral("/viewOtherUserProfileFromRequset/5/6")}};
    QTest::newRow("chat view") << "/chatView?chatId=12" << QVariantMap{{QStringLiteral("chatId"), QStringLiteral("12")}};
    QTest::newRow("chat view no id") << "/chatView" << QVariantMap{};
    // Query values reach the page decoded: "%2B" becomes a plus sign and "%40" an at sign.
    QTest::newRow("new password") << "/newPassword?token=t%2Bk&login=a%40b"
                                   << QVariantMap{{QStringLiteral("token"), QStringLiteral("t+k")}, {QStringLiteral("login"), QStringLiteral("a@b")}};
    QTest::newRow("payment failure") << "/payment/failure?orderId=1&errorCode=504"
                                     << QVariantMap{{QStringLiteral("orderId"), QStringLiteral("1")}, {QStringLiteral("errorCode"), QStringLiteral("504")}};
    // clang-format on
}

void RouterTableTest::pageArguments()
{
    QFETCH(QString, location);
    QFETCH(QVariantMap, arguments);
    const auto match = m_table.match(location);
    QVERIFY(match);
    // The last level is the innermost page, the one the location names. Whole maps are compared,
    // so an unexpected extra argument fails just like a missing one.
    QCOMPARE(match->levels.last().arguments, arguments);
}

void RouterTableTest::levelsStackParentsAndShells()
{
    // A child's page lies over its parent's, both of the same page class.
    auto match = m_table.match(QStringLiteral("/home/viewMission/42"));
    QVERIFY(match);
    QCOMPARE(match->levels.size(), 2);
    QCOMPARE(match->levels[0].routeName, QStringLiteral("home"));
    QCOMPARE(match->levels[1].routeName, QStringLiteral("viewMission"));
    QCOMPARE(match->levels[1].page, QStringLiteral("HomeRootPage"));
    // Depth 0 although this is the second level: a child page shares its parent's navigator, and
    // only a frame such as the profile one below leads to depth 1.
    QCOMPARE(match->levels[1].depth, 0);

    // "/profile/ratings" is a sibling of "/profile" inside the profile frame.
    match = m_table.match(QStringLiteral("/profile/ratings"));
    QVERIFY(match);
    QCOMPARE(match->levels.size(), 2);
    QVERIFY(match->levels[0].shell);
    QCOMPARE(match->levels[0].page, QStringLiteral("ProfilePage"));
    QCOMPARE(match->levels[1].routeName, QStringLiteral("ratings"));
    QCOMPARE(match->levels[1].depth, 1);

    match = m_table.match(QStringLiteral("/myMissions//viewMyMission/3/?isViewRequests=true"));
    QVERIFY(match);
    // The stored location is the tidied one: doubled and trailing slashes are gone and the query
    // is kept.
    QCOMPARE(match->location, QStringLiteral("/myMissions/viewMyMission/3?isViewRequests=true"));
    // The expected key does not contain the mission id 3, unlike the location.
    QCOMPARE(match->levels[1].pageKey, QStringLiteral("mission_root_stable"));
}

void RouterTableTest::overlayPanels_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("panel"); // under qml/; empty: none

    // Several locations share these two panels, among them a chat and the mission or request list
    // it was opened from.
    const QString viewMission = QStringLiteral("mission/ViewMissionFromHomePage.qml");
    const QString requests = QStringLiteral("mission/mymissions/MissionRequestsPanel.qml");
    // clang-format off
    QTest::newRow("home mission") << "/home/viewMission/42" << viewMission;
    QTest::newRow("home chat") << "/home/chatFromViewMission/7/9" << viewMission;
    QTest::newRow("home pin") << "/home/viewOtherPin/p-1" << "home/ViewPinFromHomePage.qml";
    QTest::newRow("home add") << "/home/addMissionFromHome" << "mission/forms/AddMissionPage.qml";
    QTest::newRow("home itself") << "/home" << "";
    QTest::newRow("links") << "/myMissions/missionLinks/42" << requests;
    QTest::newRow("links chat") << "/myMissions/missionLinks/42/chat/7" << requests;
    QTest::newRow("view mine") << "/myMissions/viewMyMission/42" << "mission/forms/ViewMyMissionPage.qml";
    // The query alone decides here: the same path without isViewRequests=true shows the mission
    // form instead of the requests.
    QTest::newRow("view mine requests") << "/myMissions/viewMyMission/42?isViewRequests=true" << requests;
    QTest::newRow("rate") << "/myMissions/rateUserFromMission/42" << "";
    QTest::newRow("chat view") << "/chatView" << "";
    // clang-format on
}

// The page an overlay slot shows comes from the table, and it exists.
void RouterTableTest::overlayPanels()
{
    QFETCH(QString, location);
    QFETCH(QString, panel);
    const auto match = m_table.match(location);
    QVERIFY(match);
    const QUrl url = match->levels.last().panel;
    // A location without a panel must give an empty URL. The return skips the checks below, which
    // such a URL could not pass.
    if (panel.isEmpty()) {
        QVERIFY2(url.isEmpty(), qPrintable(url.toString()));
        return;
    }
    // Each module keeps its files under qrc:/Tasklora/<module>/qml/<folder>/.
    QCOMPARE(url.scheme(), QStringLiteral("qrc"));
    // Only the end of the path is compared, which leaves the module folder open.
    QVERIFY2(url.path().endsWith(QStringLiteral("/qml/") + panel), qPrintable(url.toString()));
    // QFile does not read qrc URLs, so the path is rewritten to the ":/" form. The panel's QML
    // must therefore be built into this test's own resources.
    QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(url.toString()));
}

// No window or QML is created in these tests, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(RouterTableTest)
#include "router_table_test.moc"
