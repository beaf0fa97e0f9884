// SPDX-License-Identifier: MIT
// The notification holder over the real facade against the test back end:
// fetch, mark one, mark all, failures, the change of signed-in user, and a tap in the bell's
// dialog through the app bar, which routes to the mission or the chat and marks it read.
#include "../community_support/community_fixture.h"
#include "app/scope_root.h"

#include "app/notification/notification_provider.h"
#include "app/root/app_bar_model.h"
#include "app/root/root_sources.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace communitytest;

namespace {

// Keeps the order of the list, so a comparison with the result checks the order of the
// notifications as well as which ones there are.
QList<qint64> idsOf(const QList<Notification> &list)
{
    QList<qint64> ids;
    for (const Notification &n : list)
        ids << n.id();
    return ids;
}

// The signed-in user's holder, as the client builds it.
QPointer<NotificationProvider> notificationHolder()
{
    // The scope hands out the NotificationSource type, and the cast reaches the provider behind
    // it. The QPointer does not own the holder: it turns null when the scope destroys it, which
    // the user change test waits for.
    QPointer<NotificationProvider> p = qobject_cast<NotificationProvider *>(ScopeRoot::current<NotificationSource>());
    // On failure QVERIFY normally leaves the enclosing function with a plain return, which does
    // not compile in a function with a result. Inside the lambda it only leaves the lambda, so a
    // failed check is recorded and the null pointer is still returned.
    [&] { QVERIFY(p); }();
    return p;
}

} // namespace

// Each test builds its own Fixture, so reads marked in one test do not show in the next. The
// expected numbers come from the seed: demo has notifications 5 to 9 with three unread, amina has
// 1 to 3 with two unread.
class CommunityNotificationsTest : public QObject {
    Q_OBJECT

private slots:
    void fetchLoadsTheFirstPageAndTheCount()
    {
        Fixture f;
        NotificationProvider &provider = *notificationHolder();
        QSignalSpy changes(&provider, &NotificationSource::stateChanged);
        // Drops whatever was requested while the fixture was set up, so that the exact list below
        // holds the requests of this fetch alone.
        f.backend->clearRequests();
        awaitTask(provider.fetchNotifications());

        QCOMPARE(f.requestLines(),
                 (QStringList{QStringLiteral("GET /notifications/"), QStringLiteral("GET /notifications/count")}));
        // One page of 100, starting at index 0, is all that a fetch asks for.
        QCOMPARE(f.backend->requests().first().request.queryValue(QStringLiteral("pageSize")), QStringLiteral("100"));
        QCOMPARE(f.backend->requests().first().request.queryValue(QStringLiteral("pageIndex")), QStringLiteral("0"));
        QCOMPARE(idsOf(provider.notifications()), (QList<qint64>{5, 6, 7, 8, 9}));
        QCOMPARE(provider.unreadCount(), 3);
        QVERIFY(!provider.isLoading());
        QVERIFY(!provider.state().errorMessage);
        // Loading on, then the answer.
        QCOMPARE(changes.size(), 2);
    }

    void markOneThenMarkAllRefetch()
    {
        Fixture f;
        NotificationProvider &provider = *notificationHolder();
        awaitTask(provider.fetchNotifications());

        f.backend->clearRequests();
        // The task ends only after the new list and count have been read, so the unread count can
        // be checked straight away: 3 before, 2 after.
        awaitTask(provider.markAsReadAndRefresh(6));
        QCOMPARE(f.requestLines(),
                 (QStringList{QStringLiteral("PATCH /notifications/read"), QStringLiteral("GET /notifications/"),
                              QStringLiteral("GET /notifications/count")}));
        // Comparing all values of the parameter also shows that no second id was sent along.
        QCOMPARE(f.backend->requests().first().request.queryValues(QStringLiteral("notification_ids")),
                 QStringList{QStringLiteral("6")});
        QCOMPARE(provider.unreadCount(), 2);

        f.backend->clearRequests();
        awaitTask(provider.markAllAsReadAndRefresh());
        QCOMPARE(f.requestLines().first(), QStringLiteral("PATCH /notifications/read_all"));
        QCOMPARE(f.backend->requests().first().request.header("user-language"), QByteArray("en"));
        QCOMPARE(f.requestLines().size(), 3);
        QCOMPARE(provider.unreadCount(), 0);
        for (const Notification &n : provider.notifications())
            QVERIFY(n.isRead());
    }

    void failedMarkDoesNotRefetch()
    {
        Fixture f;
        NotificationProvider &provider = *notificationHolder();
        awaitTask(provider.fetchNotifications());
        // The whole state is kept for comparison, so a changed list, count, loading flag or error
        // text would all be noticed.
        const NotificationState before = provider.state();
        LogCapture log;

        for (const bool all : {false, true}) {
            f.backend->clearRequests();
            // The pattern has no end anchor, so it matches both /notifications/read and
            // /notifications/read_all and serves both rounds of the loop.
            f.backend->failNext("PATCH", QStringLiteral("^/notifications/read"),
                                testbackend::Response::error(500, QStringLiteral("error"), QStringLiteral("boom")));
            awaitTask(all ? provider.markAllAsReadAndRefresh() : provider.markAsReadAndRefresh(6));
            // One request means that the failed PATCH was not followed by the two GETs of a
            // refetch.
            QCOMPARE(f.requestLines().size(), 1);
            QCOMPARE(provider.state(), before);
        }
        // The capture spans both rounds, so each message has to appear exactly once: one for the
        // single mark, one for marking all.
        QVERIFY(log.lines().filter(QStringLiteral("Failed to mark notification as read")).size() == 1);
        QVERIFY(log.lines().filter(QStringLiteral("Failed to mark all notifications as read")).size() == 1);
    }

    void failedFetchKeepsListAndCount()
    {
        Fixture f;
        NotificationProvider &provider = *notificationHolder();
        awaitTask(provider.fetchNotifications());
        const QList<Notification> list = provider.notifications();
        LogCapture log;

        // Only the count request fails here, while the list request is answered as usual. That is
        // enough for the whole fetch to count as failed, with an error text set and loading
        // switched off.
        f.backend->failNext("GET", QStringLiteral("^/notifications/count$"),
                            testbackend::Response::error(500, QStringLiteral("error"), QStringLiteral("down")));
        awaitTask(provider.fetchNotifications());
        QCOMPARE(provider.notifications(), list);
        QCOMPARE(provider.unreadCount(), 3);
        QVERIFY(!provider.isLoading());
        QVERIFY(provider.state().errorMessage.has_value());
        QVERIFY(!provider.state().errorMessage->isEmpty());
        QCOMPARE(log.lines().filter(QStringLiteral("Failed to load notifications")).size(), 1);
    }

    // Nothing of one user's notifications survives a change of user, not even a late answer:
    // the holder goes with its scope and the bar reads the next user's.
    void userChangeResetsAndDropsLateAnswers()
    {
        Fixture f;
        AppBarModel bar;
        // The testers watch both models of the bar during the sign-outs and sign-ins below and
        // report inconsistent row signals or indexes as test failures.
        QAbstractItemModelTester destinationsTester(bar.destinations(),
                                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester notificationsTester(bar.notifications(),
                                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
        QPointer<NotificationProvider> demos = notificationHolder();
        awaitTask(demos->fetchNotifications());
        // The fetch went through the holder, not the bar, so this shows that the bar follows the
        // state of the current holder.
        QCOMPARE(bar.notificationUnreadCount(), 3);

        // An empty login signs out. The bar has to be empty at once, while the old holder may need
        // a turn of the event loop to go, hence the retrying check.
        f.signIn(QString());
        QVERIFY(!ScopeRoot::current<NotificationSource>());
        QCOMPARE(bar.notificationUnreadCount(), 0);
        QCOMPARE(bar.notifications()->rowCount(), 0);
        QTRY_VERIFY(!demos);

        f.signIn(QStringLiteral("demo"));
        demos = notificationHolder();
        f.backend->delay("GET", QStringLiteral("^/notifications/$"), 300);
        // The task starts running at the call and stops at its first wait, so loading is already
        // on in the next line. The 300 ms delay keeps the answer out while the user changes.
        QCoro::Task<> late = demos->fetchNotifications();
        QVERIFY(demos->isLoading());
        QVERIFY(bar.notificationsLoading());
        f.signIn(QStringLiteral("amina"));
        QPointer<NotificationProvider> aminas = notificationHolder();
        QVERIFY(aminas != demos);
        QCOMPARE(aminas->state(), NotificationState{});
        QVERIFY(!bar.notificationsLoading());
        QTRY_VERIFY(!demos);
        // Awaited only once demo's holder is gone: the task must still finish without it, and
        // amina's state must stay at its defaults.
        awaitTask(std::move(late));
        QCOMPARE(aminas->state(), NotificationState{});

        // Removes the delay before the bar fetches for amina. The spy is created before the call
        // so that it cannot miss the signal.
        f.backend->clearOverrides();
        QSignalSpy fetched(&bar, &AppBarModel::notificationsFetched);
        bar.openNotifications();
        QVERIFY(fetched.wait());
        QCOMPARE(idsOf(aminas->notifications()), (QList<qint64>{1, 2, 3}));
        QCOMPARE(bar.notificationUnreadCount(), 2);
    }

    // The bell's dialog reads the signed-in user's holder; a tapped row follows its type, then is marked read.
    void tapRoutesToMissionOrChatAndMarksRead_data()
    {
        // Rows follow the fetched order 5, 6, 7, 8, 9, so row 1 is notification 6.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("marked");
        // The notification of this row comes without an action type ("" location: no route).
        QTest::addColumn<bool>("typeless");
        // clang-format off
        QTest::newRow("request on my mission") << 0 << "/myMissions/missionLinks/m-4"
                                               << "5" << false;
        QTest::newRow("chat message") << 1 << "/chatView?chatId=c-2"
                                      << "6" << false;
        QTest::newRow("request declined") << 2 << "/myMissions/missionLinks/m-1"
                                          << "7" << false;
        QTest::newRow("no action type") << 1 << ""
                                        << "6" << true;
        // clang-format on
    }
    void tapRoutesToMissionOrChatAndMarksRead()
    {
        QFETCH(int, row);
        QFETCH(QString, location);
        QFETCH(QString, marked);
        QFETCH(bool, typeless);
        Fixture f;
        if (typeless) {
            // The field is erased in the back end's own data before anything is fetched, so the
            // bar gets the record without it.
            for (auto &n : f.backend->data()["notifications"])
                if (n["id"] == marked.toInt())
                    n.erase("action_type");
        }
        QCOMPARE(RootSources::notifications(ScopeRoot::current<NotificationSource>()), notificationHolder().data());

        AppBarModel bar;
        QAbstractItemModelTester destinationsTester(bar.destinations(),
                                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester notificationsTester(bar.notifications(),
                                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy fetched(&bar, &AppBarModel::notificationsFetched);
        bar.openNotifications();
        QVERIFY(fetched.wait());
        QCOMPARE(bar.notificationUnreadCount(), 3);
        QCOMPARE(bar.notifications()->rowCount(), 5);

        f.backend->clearRequests();
        // A notification without an action type must leave the router where it was, so the
        // location before the tap is the expected one for that case.
        const QString before = DefaultRouter::routerProvider().state()->location();
        bar.tapNotification(row);
        // The route has changed by the time the tap returns, whereas the requests follow later:
        // the PATCH, then the list and the count. They are expected without an action type too.
        QCOMPARE(DefaultRouter::routerProvider().state()->location(), location.isEmpty() ? before : location);
        QTRY_COMPARE(f.requestLines().size(), 3);
        QCOMPARE(f.backend->requests().first().request.queryValues(QStringLiteral("notification_ids")),
                 QStringList{marked});
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(CommunityNotificationsTest)
#include "community_notifications_test.moc"
