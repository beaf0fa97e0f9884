// SPDX-License-Identifier: MIT
// The community features as the running client registers them: the signed-in user's community
// stores, the bells reading the notification holder over the registered facade, the route pages
// and where they lead.
#include "app/scope_root.h"
#include "await_task.h"

#include "api_routes.h"
#include "app/notification/notification_provider.h"
#include "app/register_dependencies.h"
#include "app/root/nav_rules.h"
#include "app/root/root_sources.h"
#include "app/scope_builder.h"
#include "apps/client/community/community_navigation.h"
#include "apps/client/community/other_user_profile/other_user_profile_provider.h"
#include "apps/client/community/report_abuse/report_abuse_provider.h"
#include "apps/client/community/report_abuse/reported_users_provider.h"
#include "core/result/result_host.h"
#include "core/router/default_router.h"
#include "core/scope/user_scope.h"
#include "core/services/facade/vx_service_client_service.h"
#include "core/translations/translation_catalog.h"
#include "services/config/environment.h"
#include "test_backend.h"

#include <QtTest>

// Checks the community wiring on the client's real registration instead of a hand-built fixture.
// initTestCase starts a seeded back end, points the environment at it and runs
// registerDependencies; the tests then share the locator, scope holder and router found in the
// process. Qt Test runs them in the order they are declared, and bellsReadTheNotificationHolder
// needs the signed-out scope left by registration before it puts user 3's scope in its place. The
// remaining tests ask the route table, CommunityNavigation and the result host directly and do not
// depend on who is signed in.
class CommunityWiringTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testbackend::TestBackend> m_backend;

private slots:
    void initTestCase()
    {
        // The address is known only once the back end runs, so this comes before the environment
        // text. A member holds it because bellsReadTheNotificationHolder still needs a token from
        // it later.
        m_backend = testbackend::startSeededBackend();
        QVERIFY(m_backend);
        Environment::loadFromText(QStringLiteral("APP_MODE=client\nbackendWeb=%1\n").arg(m_backend->baseUrl()));
        // Registration is a task; awaitTask waits for it, since the tests read the locator and the
        // router at once.
        awaitTask(registerDependencies({QStringList{QStringLiteral("tasklora")}, {}}));
    }

    // Signed out there are no community stores; a signed-in user's scope has them all, and the
    // bells read its notification holder.
    void bellsReadTheNotificationHolder()
    {
        Locator &locator = Locator::instance();
        // Registration must already leave a scope in place with nobody signed in, so the two null
        // checks below mean a scope without stores, not a missing scope.
        QVERIFY(ScopeRoot::scope());
        QVERIFY(!ScopeRoot::current<NotificationSource>());
        QVERIFY(!ScopeRoot::current<ReportedUsersProvider>());
        // Id 3 is the seeded user demo, the same login the token further down is issued for.
        ScopeHolder::instance().replace(buildUserScope(QStringLiteral("3"), locator));
        // The cast gives null both for a missing source and for one of another class, so the one
        // check below covers both.
        auto *provider = qobject_cast<NotificationProvider *>(ScopeRoot::current<NotificationSource>());
        QVERIFY(provider);
        // Compares pointers: the bells must get the very holder the scope owns, as a second one
        // would keep its own list and count.
        QCOMPARE(RootSources::notifications(ScopeRoot::current<NotificationSource>()), provider);
        // The key ends in the user's id, so users sharing a device keep separate entries. QCOMPARE
        // needs equal types, hence the optional around the expected text.
        QCOMPARE(ScopeRoot::current<ReportedUsersProvider>()->prefsKey(),
                 std::optional<QString>(ReportedUsersProvider::keyPrefix + QStringLiteral("3")));
        // The report provider must work on the same list the scope hands out, or a new report
        // would not show there.
        QCOMPARE(&ScopeRoot::current<ReportAbuseProvider>()->reportedUsers(),
                 ScopeRoot::current<ReportedUsersProvider>());
        QVERIFY(ScopeRoot::current<OtherUserProfiles>());

        // Replacing the scope by hand does not set a token here, so it is set before the fetch.
        locator.get<BearerToken>()->set(m_backend->issueToken(QStringLiteral("demo")));
        awaitTask(provider->fetchNotifications());
        QCOMPARE(provider->notifications().size(), 5);
        QCOMPARE(provider->unreadCount(), 3);
    }

    void routesHavePages_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("page");
        // clang-format off
        QTest::newRow("from home") << "/viewOtherUserProfileFromHome/1/m-1"
                                   << "OtherUserProfilePage.qml";
        QTest::newRow("from requests") << "/viewOtherUserProfileFromRequset/1/m-1"
                                       << "OtherUserProfilePage.qml";
        QTest::newRow("from mission") << "/viewOtherUserProfileFromMission/1/m-1"
                                      << "OtherUserProfilePage.qml";
        QTest::newRow("report from home") << "/reportAbuseFromUserProfileFromHome/1/m-1"
                                          << "ReportAbusePage.qml";
        QTest::newRow("report from requests") << "/reportAbuseFromUserProfileFromRequest/1/m-1"
                                              << "ReportAbusePage.qml";
        // clang-format on
    }
    void routesHavePages()
    {
        QFETCH(QString, location);
        QFETCH(QString, page);
        const std::optional<RouteMatch> match = DefaultRouter::routerProvider().table().match(location);
        QVERIFY(match);
        // Only the innermost level is compared, and by its ending; the folder in the ending keeps
        // a page of the same name elsewhere from passing.
        QVERIFY(match->levels.last().qml.toString().endsWith(QStringLiteral("/community/") + page));
    }

    void barrierAndCloseTargets_data()
    {
        // With no usable given location the barrier leads to the mission and closing a report
        // leads back to the profile, each in the branch fromRequest picks.
        QTest::addColumn<bool>("fromRequest");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("barrierEnd");
        QTest::addColumn<QString>("closeEnd");
        // clang-format off
        QTest::newRow("home, none") << false << ""
                                    << "/viewMission/m-1"
                                    << "/viewOtherUserProfileFromHome/2/m-1";
        QTest::newRow("requests, none") << true << ""
                                        << "/viewMissionFromRequest/m-1"
                                        << "/viewOtherUserProfileFromRequset/2/m-1";
        // A location inside the client wins over both fallbacks and keeps its query.
        QTest::newRow("in-app location") << true << "/myRequests?x=1"
                                         << "/myRequests?x=1"
                                         << "/myRequests?x=1";
        // Two leading slashes make a URL that names another host, so a test for one leading slash
        // would let it through; the fallbacks are expected instead.
        QTest::newRow("outside the client") << false << "//evil.example/x"
                                            << "/viewMission/m-1"
                                            << "/viewOtherUserProfileFromHome/2/m-1";
        // clang-format on
    }
    void barrierAndCloseTargets()
    {
        QFETCH(bool, fromRequest);
        QFETCH(QString, given);
        QFETCH(QString, barrierEnd);
        QFETCH(QString, closeEnd);
        const QString barrier = CommunityNavigation::profileBarrierTarget(fromRequest, given, QStringLiteral("m-1"));
        const QString close
            = CommunityNavigation::reportCloseTarget(fromRequest, given, QStringLiteral("2"), QStringLiteral("m-1"));
        QVERIFY2(barrier.startsWith(QLatin1Char('/')) && barrier.endsWith(barrierEnd), qPrintable(barrier));
        QVERIFY2(close.endsWith(closeEnd), qPrintable(close));
        // The router is asked about the path alone: /myRequests?x=1 is looked up as /myRequests.
        QVERIFY(DefaultRouter::routerProvider().pathExists(barrier.section(QLatin1Char('?'), 0, 0)));
    }

    void routeNamesTellTheOrigin()
    {
        // Route names carry both spellings, Requset and Request, and both have to count as coming
        // from the requests.
        QVERIFY(CommunityNavigation::fromRequest(QStringLiteral("viewOtherUserProfileFromRequset")));
        QVERIFY(CommunityNavigation::fromRequest(QStringLiteral("reportAbuseFromUserProfileFromRequest")));
        QVERIFY(!CommunityNavigation::fromRequest(QStringLiteral("viewOtherUserProfile")));
        QVERIFY(!CommunityNavigation::fromRequest(QStringLiteral("viewOtherUserProfileFromMission")));
    }

    // A narrow profile page leaves room at its top exactly where the phone frame draws its
    // header over it.
    void narrowProfilesClearThePhoneHeader()
    {
        for (const char *name :
             {"viewOtherUserProfile", "viewOtherUserProfileFromRequset", "viewOtherUserProfileFromMission"}) {
            // A name the table cannot turn into a location becomes the empty text, so the check
            // below fails with that name.
            const QString location = DefaultRouter::routerProvider()
                                         .table()
                                         .locationFor(QString::fromLatin1(name),
                                                      {{QStringLiteral("id"), QStringLiteral("2")},
                                                       {QStringLiteral("missionId"), QStringLiteral("m-3")}})
                                         .value_or(QString());
            QVERIFY2(!location.isEmpty(), name);
            const bool header = NavRules::shouldShowHeader(location, false, location);
            // Tested in both directions: a header without an inset would cover the page, an inset
            // without a header would leave a gap.
            QCOMPARE(CommunityNavigation::phoneTopInset(QString::fromLatin1(name)) > 0, header);
        }
    }

    // A sent report shows the request-sent picture, for 3 s, in the window's result host; in
    // every language its message tells that the report was taken, it asks nothing.
    void reportSentDialog()
    {
        TranslationCatalog catalog;
        ResultHost *host = ResultHost::instance();
        for (const char *code : {"en_US", "fr_FR", "ar_SA", "ar_DZ", "ta_DZ"}) {
            // The language changes before the dialog is shown, so that its texts and the expected
            // title come from the same catalog.
            QVERIFY(catalog.setActiveLocale(QString::fromLatin1(code)));
            CommunityNavigation::showReportSent();
            QVERIFY(host->isOpen());
            QCOMPARE(host->picture(), QStringLiteral("content/images/SendRequestSuccessfully.gif"));
            QCOMPARE(host->title(), qtTrId("report_submitted"));
            const QString message = host->message().trimmed();
            // U+061F is the Arabic question mark. The text was trimmed first, so a trailing space
            // cannot hide either mark.
            QVERIFY2(!message.isEmpty() && !message.endsWith(QLatin1Char('?')) && !message.endsWith(QChar(0x061F)),
                     qPrintable(QString::fromLatin1(code) + QStringLiteral(": ") + message));
            // Closed in each round, or isOpen() in the next one could be true because of the
            // previous dialog.
            host->close(host->dialogId());
        }
        QVERIFY(catalog.setActiveLocale(QStringLiteral("en_US")));
    }
};

QTEST_GUILESS_MAIN(CommunityWiringTest)
#include "community_wiring_test.moc"
