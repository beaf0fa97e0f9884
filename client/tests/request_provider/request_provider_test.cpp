// SPDX-License-Identifier: MIT
// The worker's requests over the loopback test back end, with the services registered as the
// client registers them: filtering, joining with missions, paging and search on the cache,
// removal, failures, and user changes.
#include "../mission_support/mission_fixture.h"
#include "app/scope_root.h"

#include "apps/client/request/application/request_provider.h"
#include "apps/client/request/presentation/my_requests_model.h"
#include "apps/client/request/presentation/request_card_rules.h"
#include "core/scope/user_scope.h"
#include "core/translations/translation_catalog.h"
#include "services/failures/failure_text.h"

#include <QAbstractItemModelTester>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTcpServer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives the signed-in user's request holder, and the page model on top of it, against a fake
// server that records each request and can fail, delay or hold an answer. A test calls start,
// which builds the fixture, signs a user in and empties the record; it then loads, and checks the
// holder's state, the model's rows and the recorded paths together. The record tells a cached
// answer from a fetched one, so tests clear it just before the step they measure. The plugins are
// imported by name because they are linked statically, and the QML test needs their modules.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

using missiontest::MissionFixture;
using testbackend::Response;

namespace {

// The cards of the list as maps of their role names.
QVariantMap cardAt(const QAbstractItemModel *model, int row)
{
    QVariantMap card;
    const QHash<int, QByteArray> roles = model->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        card.insert(QString::fromUtf8(it.value()), model->data(model->index(row, 0), it.key()));
    return card;
}

// Gives the ids in list order, so comparing the result checks the order and the number of rows as
// well as which missions are there.
QStringList missionIdsOf(const RequestState &state)
{
    QStringList ids;
    for (const DisplayRequest &row : state.requestList)
        ids << row.link.missionId();
    return ids;
}

// Recorded paths start with the HTTP method, as in "PUT /mission/drop_mission_link/m-3", so a
// prefix can select a method, a route or both. "GET /mission/m-" counts loads of single missions
// and leaves out "GET /mission/requests/by-user"; plain "GET" counts every read.
int countOf(const QStringList &paths, const QString &prefix)
{
    int n = 0;
    for (const QString &path : paths)
        n += path.startsWith(prefix) ? 1 : 0;
    return n;
}

// Accepts a request as `poster`, through the back end's own route.
bool acceptAs(testbackend::TestBackend &backend, const QString &poster, const QString &linkId)
{
    // A separate network manager with the poster's own token keeps this call outside the client's
    // services, so the worker's holder learns nothing of it. The reply is declared after the
    // manager and is therefore destroyed before it.
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(backend.baseUrl() + QStringLiteral("/mission/accept_link/") + linkId));
    request.setRawHeader("Authorization", "Bearer " + backend.issueToken(poster).toUtf8());
    std::unique_ptr<QNetworkReply> reply(network.put(request, QByteArray()));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    // The wait runs the event loop that the reply needs to finish. It gives false after ten
    // seconds, and then the error is not looked at.
    return done.wait(10000) && reply->error() == QNetworkReply::NoError;
}

} // namespace

// Each test gets a fresh fixture through start and loses it in cleanup, so no cache, session or
// prepared failure carries over from one test or data row to the next.
class RequestProviderTest : public QObject {
    Q_OBJECT

private:
    // Owns the back end and the session of the running test. It is empty between tests, and start
    // has to be called before it is used.
    std::unique_ptr<MissionFixture> f;
    // The signed-in user's holder, as the client builds it.
    QPointer<RequestProvider> requests;

    // Builds the fixture and signs the user in. An empty name leaves the session signed out and
    // the holder pointer null, so such tests must not use requests. The holder is looked up after
    // the sign-in because it belongs to the user's scope.
    void start(const QString &user = QStringLiteral("amina"))
    {
        f = std::make_unique<MissionFixture>();
        if (!user.isEmpty()) {
            f->signIn(user);
            requests = ScopeRoot::current<RequestProvider>();
            QVERIFY(requests);
        }
        // Drops whatever the setup itself asked for, so the counts in a test start from zero.
        f->backend->clearRequests();
    }

private slots:
    // Qt Test calls this after each test function and each data row, also when a check failed. The
    // pointer to the holder is let go before the fixture is torn down.
    void cleanup()
    {
        requests.clear();
        f.reset();
    }

    void keepsOwnUnrejectedLinksJoinedWithMissions()
    {
        start();
        // A holder that has loaded nothing yet already says it is loading, so a page does not show
        // an empty history before the first answer.
        QVERIFY(requests->state().isLoading);
        awaitTask(requests->getMyRequests(0, 100));
        const RequestState &s = requests->state();
        QCOMPARE(missionIdsOf(s), (QStringList{"m-3", "m-19", "m-20"}));
        // The total counts the user's joined rows, not what the page size of 100 allows.
        QCOMPARE(s.requestListTotalCount, 3);
        QVERIFY(!s.isLoading);
        QVERIFY(!s.loadError);
        QCOMPARE(s.requestList.first().mission.title(), QStringLiteral("Paint a bedroom"));
        const QStringList paths = f->requestPaths();
        QCOMPARE(countOf(paths, QStringLiteral("GET /mission/requests/by-user")), 1);
        // The join costs one request for each row: one read of the list, then m-3, m-19 and m-20.
        QCOMPARE(countOf(paths, QStringLiteral("GET /mission/m-")), 3);
        const MyRequestsModel view(requests, nullptr);
        QAbstractItemModelTester rowsTester(view.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(view.rows()->rowCount(), 3);
    }

    void aMissionThatFailsToLoadDropsOnlyItsRow()
    {
        start();
        // The pattern is anchored at both ends so that only the read of this one mission fails;
        // the list and the other two missions are answered as usual.
        f->backend->failNext("GET", QStringLiteral("^/mission/m-19$"),
                             Response::error(500, QStringLiteral("server_error"), QStringLiteral("Boom")));
        awaitTask(requests->getMyRequests(0, 100));
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-3", "m-20"}));
        // The total follows the rows that could be joined: three links less the failed one gives
        // 2. The load as a whole still counts as done.
        QCOMPARE(requests->state().requestListTotalCount, 2);
    }

    // Pages add up: the list shows the first (pageIndex + 1) * pageSize matches, cut at the number
    // there are. The total counts all matches, whatever the page shows.
    void pagesAndSearchesOnTheCache_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("total");
        // clang-format off
        QTest::newRow("first page") << 0 << 2 << QString() << QStringList{"m-3", "m-19"} << 3;
        // Page 1 of size 2 asks for (1 + 1) * 2 = 4 rows and gets the 3 that exist, the first
        // page's rows included.
        QTest::newRow("pages so far") << 1 << 2 << QString() << QStringList{"m-3", "m-19", "m-20"} << 3;
        QTest::newRow("past the end") << 5 << 2 << QString() << QStringList{"m-3", "m-19", "m-20"} << 3;
        // A size of 0 gives an empty window, yet the total stays 3 because it is taken before the
        // cut.
        QTest::newRow("size 0 counts all, shows none") << 0 << 0 << QString() << QStringList{} << 3;
        // The spaces around the word are dropped and case is ignored, so two titles match and the
        // total falls from 3 to 2.
        QTest::newRow("trimmed, any case") << 0 << 10 << QStringLiteral("  PAINT ") << QStringList{"m-3", "m-19"} << 2;
        QTest::newRow("blank matches all")
            << 0 << 10 << QStringLiteral("   ") << QStringList{"m-3", "m-19", "m-20"} << 3;
        QTest::newRow("no match") << 0 << 10 << QStringLiteral("plumb") << QStringList{} << 0;
        // With no match the index asked for, 2, is not kept: the test expects it back at 0.
        QTest::newRow("none left on a later page") << 2 << 2 << QStringLiteral("plumb") << QStringList{} << 0;
        // clang-format on
    }

    void pagesAndSearchesOnTheCache()
    {
        QFETCH(int, pageIndex);
        QFETCH(int, pageSize);
        QFETCH(QString, query);
        QFETCH(QStringList, ids);
        QFETCH(int, total);
        start();
        // Fills the cache with the full list. The record is then cleared, so any request found at
        // the end must come from the paged or searched call.
        awaitTask(requests->getMyRequests(0, 100));
        f->backend->clearRequests();
        // A null string in the table stands for no query given at all, while the blank one is
        // passed on as a real query of spaces. The two take different ways in: without a query the
        // stored one applies.
        awaitTask(requests->getMyRequests(pageIndex, pageSize,
                                          query.isNull() ? std::nullopt : std::optional<QString>(query)));
        QCOMPARE(missionIdsOf(requests->state()), ids);
        QCOMPARE(requests->state().requestListTotalCount, total);
        // No rows, no later page: back at the first, where the list shows its empty view.
        QCOMPARE(requests->state().requestListIndex, total > 0 ? pageIndex : 0);
        QVERIFY(f->requestPaths().isEmpty());
    }

    void theStoredQueryAppliesWhenNoneIsGiven()
    {
        start();
        // This only stores the text; the load below, given no query, is what applies it and leaves
        // one of the three rows.
        requests->searched(QStringLiteral("Bunk"));
        awaitTask(requests->getMyRequests(0, 10));
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-20"}));
        QCOMPARE(requests->state().query, QStringLiteral("Bunk"));
    }

    // The poster accepts on the server while the worker's list is cached: the page opened
    // again (or rebuilt by a layout switch, or Retry) shows the cached rows at once and the
    // accepted request with its chat once read again, rows replaced in place; paging and a
    // search still ask nothing.
    void aPageOpenedAgainShowsWhatThePosterDecided()
    {
        start(QStringLiteral("yacine"));
        {
            // The inner block destroys the first page's model while the holder, with its cache,
            // lives on. That is the state a reopened page finds.
            MyRequestsModel first(requests, nullptr);
            first.startAnew(100);
            // Nothing is cached yet, so this first opening does wait for the server.
            QTRY_VERIFY(!requests->state().isLoading);
            QCOMPARE(cardAt(first.rows(), 0).value("missionId").toString(), QStringLiteral("m-1"));
            QVERIFY(cardAt(first.rows(), 0).value("canRemove").toBool());
        }
        // The decision reaches the server alone, so the cached copy still has the request as
        // pending when the page opens again.
        QVERIFY(acceptAs(*f->backend, QStringLiteral("amina"), QStringLiteral("l-1")));
        f->backend->clearRequests();

        MyRequestsModel again(requests, nullptr);
        QAbstractItemModelTester rowsTester(again.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both spies are set before the reload so that they see every change it makes to the rows.
        // A reset or a removal would make a view rebuild its cards.
        QSignalSpy reset(again.rows(), &QAbstractItemModel::modelReset);
        QSignalSpy removed(again.rows(), &QAbstractItemModel::rowsRemoved);
        // Leaves a search behind from the earlier visit. It matches m-1 alone, so the two rows
        // expected below show that startAnew drops it.
        requests->searched(QStringLiteral("tap"));
        again.startAnew(100);
        // At once, before any answer: the cached rows, the whole list.
        QCOMPARE(again.rows()->rowCount(), 2);
        QVERIFY(!again.isLoading());
        QCOMPARE(again.mobileView(), QStringLiteral("list"));
        // Polls until the load behind the cached rows has been answered; the chat can be opened
        // only once the acceptance has been read.
        QTRY_VERIFY_WITH_TIMEOUT(cardAt(again.rows(), 0).value("canOpenChat").toBool(), 10000);
        const QVariantMap accepted = cardAt(again.rows(), 0);
        QCOMPARE(accepted.value("status").toString(), QStringLiteral("accepted"));
        QVERIFY(!accepted.value("chatId").toString().isEmpty());
        QVERIFY(!accepted.value("canRemove").toBool());
        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 0);
        // The reopened page read the list once, although it showed rows before that read was
        // answered.
        QCOMPARE(countOf(f->requestPaths(), QStringLiteral("GET /mission/requests/by-user")), 1);

        f->backend->clearRequests();
        // A window of 1 * 1 rows is cut from the refreshed cache, so the list shrinks to one
        // without a request.
        again.fetch(0, 1);
        QCOMPARE(again.rows()->rowCount(), 1);
        again.fetch(0, 100, QStringLiteral("tap"));
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-1"}));
        QVERIFY(cardAt(again.rows(), 0).value("canOpenChat").toBool());
        QVERIFY(f->requestPaths().isEmpty());
    }

    // A load behind the cached rows loses to one the user started later (a removal), and a
    // failed one says why instead of keeping rows it could not confirm.
    void aLoadBehindTheCacheYieldsAndFails()
    {
        start(QStringLiteral("yacine"));
        awaitTask(requests->getMyRequests(0, 100));
        // Holds the answer of the next list read, which is the one refresh makes. Later reads are
        // answered normally, so the removal can overtake it.
        f->backend->holdNext("GET", QStringLiteral("^/mission/requests/by-user$"));
        // The task has to be kept: it is still waiting for the held answer and is awaited further
        // down, after the release.
        QCoro::Task<> behind = requests->refresh(100);
        QCOMPARE(requests->state().requestListTotalCount, 2);
        QVERIFY(!requests->state().isLoading);
        // An empty result means success. By the time it comes back the list has been read again
        // without m-1.
        QCOMPARE(awaitTask(requests->removeRequest(QStringLiteral("m-1"))), std::nullopt);
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-2"}));
        // The count of 1 confirms that the older load was really still open. Its late answer must
        // not change the list the removal left.
        QCOMPARE(f->backend->releaseHeld(), 1);
        awaitTask(std::move(behind));
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-2"}));

        f->backend->failNext(
            "GET", QStringLiteral("^/mission/requests/by-user$"),
            Response::error(503, QStringLiteral("unavailable"), QStringLiteral("Down for maintenance")));
        awaitTask(requests->refresh(100));
        QVERIFY(requests->state().requestList.isEmpty());
        QVERIFY(requests->state().loadError);
        // No count at all, rather than 0, tells a dropped cache from a loaded but empty one, so
        // the next load asks the server again.
        QCOMPARE(requests->cachedCount(), std::nullopt);
    }

    void removalReloadsWithTheFallbackPageSize()
    {
        start();
        // Leaves a page size of 0 in the state. A reload with that size would show no rows, so the
        // removal is expected to fall back to 10.
        awaitTask(requests->getMyRequests(0, 0));
        f->backend->clearRequests();
        const std::optional<QString> result = awaitTask(requests->removeRequest(QStringLiteral("m-3")));
        QCOMPARE(result, std::nullopt);
        const QStringList paths = f->requestPaths();
        // The removal has to come before the reload; read the other way round, the list would
        // still hold m-3.
        QCOMPARE(paths.first(), QStringLiteral("PUT /mission/drop_mission_link/m-3"));
        QCOMPARE(countOf(paths, QStringLiteral("GET /mission/requests/by-user")), 1);
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-19", "m-20"}));
        QCOMPARE(requests->state().requestListPageSize, 10);
        QVERIFY(!requests->state().isLoading);
    }

    void aFailedRemovalKeepsTheListAndReturnsItsText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("with a message") << QStringLiteral("Not your request") << QStringLiteral("Not your request");
        // A server error without a message falls back to the general text, so the user does not
        // get an empty notice.
        QTest::newRow("without") << QString() << somethingWentWrongText();
        // clang-format on
    }

    void aFailedRemovalKeepsTheListAndReturnsItsText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        start();
        awaitTask(requests->getMyRequests(0, 100));
        // Only the removal is made to fail, and the pattern leaves the mission id open. The list
        // itself was loaded beforehand.
        f->backend->failNext("PUT", QStringLiteral("^/mission/drop_mission_link/"),
                             Response::error(409, QStringLiteral("conflict"), message));
        f->backend->clearRequests();
        MyRequestsModel view(requests, nullptr);
        QAbstractItemModelTester rowsTester(view.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The outcome comes by signal, so the spy is set up before remove is called. Its second
        // argument is the success flag and its third the text to show.
        QSignalSpy finished(&view, &MyRequestsModel::removeFinished);
        view.remove(QStringLiteral("m-3"));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(1).toBool(), false);
        QCOMPARE(finished.first().at(2).toString(), shown);
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-3", "m-19", "m-20"}));
        QVERIFY(!requests->state().isLoading);
        // A refused removal reads nothing again: the rows on screen are the cached ones,
        // untouched.
        QCOMPARE(countOf(f->requestPaths(), QStringLiteral("GET")), 0);
    }

    void aFailedLoadShowsAnErrorNotAnEmptyHistory()
    {
        start();
        f->backend->failNext(
            "GET", QStringLiteral("^/mission/requests/by-user$"),
            Response::error(503, QStringLiteral("unavailable"), QStringLiteral("Down for maintenance")));
        awaitTask(requests->getMyRequests(0, 100));
        QVERIFY(requests->state().requestList.isEmpty());
        // The server's own message is kept as the error, so the page can show the reason instead
        // of an empty history.
        QCOMPARE(requests->state().loadError,
                 std::optional<FailureStatus>(FailureStatus::withText(QStringLiteral("Down for maintenance"))));
        const MyRequestsModel view(requests, nullptr);
        QAbstractItemModelTester rowsTester(view.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(view.loadError(), QStringLiteral("Down for maintenance"));
        // The retry loads again: the cache was dropped.
        awaitTask(requests->getMyRequests(0, 100));
        QCOMPARE(requests->state().requestListTotalCount, 3);
        QVERIFY(!requests->state().loadError);
    }

    // A server that cannot be reached is said so, naming it, in the language shown when the
    // list is read: switched while the failure shows, the list says it in the new language.
    void anUnreachableServerIsSaidInTheLanguageShown()
    {
        start();
        TranslationCatalog catalog;
        QVERIFY(catalog.setActiveLocale(QStringLiteral("en_US")));
        // Listening picks a free port and closing gives it up again, which leaves an address where
        // a connection is refused at once instead of timing out.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString server = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        auto &client = Locator::instance().get<VxServiceClientService>()->backendClient().httpClient();
        // The address is put back right after the load, since the client is shared through the
        // locator. The checks that follow need only the failure already kept in the state.
        const QString base = client.baseUrl();
        client.setBaseUrl(QStringLiteral("http://") + server);
        awaitTask(requests->getMyRequests(0, 100));
        client.setBaseUrl(base);

        const MyRequestsModel view(requests, nullptr);
        QAbstractItemModelTester rowsTester(view.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The two escapes around the address are the Unicode marks for a left-to-right isolate.
        // They keep its digits and colon in order inside right-to-left text.
        QCOMPARE(view.loadError(), QStringLiteral("The server cannot be reached\n(\u2066%1\u2069)").arg(server));
        // No load follows the switch, so the new wording shows that the holder keeps the kind of
        // failure and the server, and the text is made on reading.
        QVERIFY(catalog.setActiveLocale(QStringLiteral("fr_FR")));
        QCOMPARE(view.loadError(), QStringLiteral("Le serveur est injoignable\n(\u2066%1\u2069)").arg(server));
        QVERIFY(catalog.setActiveLocale(QStringLiteral("en_US")));
    }

    // Signed out there are no requests: the pages show the empty list and load nothing.
    void signedOutLoadsNothing()
    {
        start(QString());
        QVERIFY(!ScopeRoot::current<RequestProvider>());
        // Built without a holder, the model follows the current scope, which has none here. Both
        // ways to load must then do nothing, not even show a loading state.
        MyRequestsModel view;
        QAbstractItemModelTester rowsTester(view.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.fetch(0, 100);
        view.startAnew(100);
        QVERIFY(view.rows()->rowCount() == 0);
        QVERIFY(!view.isLoading());
        QCOMPARE(view.mobileView(), QStringLiteral("empty"));
        QVERIFY(f->requestPaths().isEmpty());
    }

    // A page built signed out follows the scope: the user who signs in gets their list, loaded
    // without a new page; at sign-out it empties, and the next user's list replaces it.
    void aPageShownAcrossSignInsFollowsTheScope()
    {
        start(QString());
        MyRequestsModel view;
        QAbstractItemModelTester rowsTester(view.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The page asks for its list while nobody is signed in. It does not ask again below, so
        // the rows that appear come from the model following the sign-in.
        view.startAnew(100);
        QVERIFY(view.rows()->rowCount() == 0);

        f->signIn(QStringLiteral("amina"));
        QTRY_COMPARE(view.rows()->rowCount(), 3);
        QCOMPARE(view.mobileView(), QStringLiteral("list"));
        QCOMPARE(countOf(f->requestPaths(), QStringLiteral("GET /mission/requests/by-user")), 1);

        f->signOut();
        // Checked without polling: the rows must be gone as soon as signOut returns, or the old
        // user's requests would stay on screen for a moment.
        QVERIFY(view.rows()->rowCount() == 0);
        QVERIFY(!view.isLoading());
        QCOMPARE(view.mobileView(), QStringLiteral("empty"));

        f->signIn(QStringLiteral("yacine"));
        // The record has not been cleared since the first sign-in, so 2 means one read for each
        // user.
        QTRY_COMPARE(countOf(f->requestPaths(), QStringLiteral("GET /mission/requests/by-user")), 2);
        QTRY_VERIFY(!view.isLoading());
        // The view is compared with the new user's own holder, which shows that it moved over to
        // that one; the loop then makes sure no mission of the first user is left.
        const RequestProvider *next = ScopeRoot::current<RequestProvider>();
        QVERIFY(next);
        QCOMPARE(view.rows()->rowCount(), next->state().requestList.size());
        for (int row = 0; row < view.rows()->rowCount(); ++row)
            QVERIFY(!QStringList({"m-3", "m-19", "m-20"})
                         .contains(cardAt(view.rows(), row).value(QStringLiteral("missionId"))));
    }

    // The holder goes with its user's scope; the answer of a load it started lands nowhere.
    void signOutDuringALoadShowsNothingOfThatUser()
    {
        start();
        // The delay keeps the load open across the sign-out, which happens before the answer can
        // arrive.
        f->backend->delay("GET", QStringLiteral("^/mission/requests/by-user$"), 300);
        QCoro::Task<> load = requests->getMyRequests(0, 100);
        QVERIFY(requests->state().isLoading);
        f->signOut();
        QVERIFY(!ScopeRoot::current<RequestProvider>());
        // The scope lets go of the holder at once but the object itself may go a little later, so
        // this polls. From here on requests is null and must not be used.
        QTRY_VERIFY(!requests);
        // The load must still come to an end after its holder is gone; otherwise this wait would
        // not return normally.
        awaitTask(std::move(load));
        QVERIFY(!ScopeRoot::current<RequestProvider>());
    }

    void aNewUserIsLoadedFromTheBackEnd()
    {
        start();
        awaitTask(requests->getMyRequests(0, 100));
        f->signOut();
        f->signIn(QStringLiteral("yacine"));
        // Waits for the first user's holder to be destroyed before the pointer is set to the next
        // one, as the check could not be made afterwards.
        QTRY_VERIFY(!requests);
        requests = ScopeRoot::current<RequestProvider>();
        QVERIFY(requests);
        // The new holder starts without rows, so nothing of the former user's cache is shown
        // before the first load.
        QVERIFY(requests->state().requestList.isEmpty());
        f->backend->clearRequests();
        awaitTask(requests->getMyRequests(0, 100));
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-1", "m-2"}));
        QCOMPARE(countOf(f->requestPaths(), QStringLiteral("GET /mission/requests/by-user")), 1);
    }

    // Of two loads the later one wins, even when the earlier one answers last.
    void theLatestLoadWins()
    {
        start();
        f->backend->holdNext("GET", QStringLiteral("^/mission/requests/by-user$"));
        QCoro::Task<> first = requests->getMyRequests(0, 100, QStringLiteral("Bunk"));
        // The first request must have reached the server before the second starts, or the hold
        // could catch the second one instead.
        QTRY_COMPARE(countOf(f->requestPaths(), QStringLiteral("GET /mission/requests/by-user")), 1);
        // Gives no query and gets all three rows, so the search of the load still under way has
        // not been taken over.
        awaitTask(requests->getMyRequests(0, 100));
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-3", "m-19", "m-20"}));
        QCOMPARE(f->backend->releaseHeld(), 1);
        // Had the earlier answer been applied now, the list would have shrunk to the one row that
        // matches its search.
        awaitTask(std::move(first));
        QCOMPARE(missionIdsOf(requests->state()), (QStringList{"m-3", "m-19", "m-20"}));
        QVERIFY(!requests->state().isLoading);
    }

    // Each status has one fixed set of actions: a chat needs an accepted request, and only a
    // pending one can be removed. A status the client does not know gets a neutral card with no
    // actions, like a rejected one, but with its own label.
    void cardsByStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("location");
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("remove");
        // clang-format off
        QTest::newRow("accepted") << int(MissionLinkStatus::accepted) << Tone::Success
                                  << "MISSION_LINK_accepted" << true << true << false;
        QTest::newRow("pending") << int(MissionLinkStatus::pending) << Tone::Accent
                                 << "MISSION_LINK_pending" << true << false << true;
        QTest::newRow("rejected") << int(MissionLinkStatus::rejected) << Tone::Neutral
                                  << "MISSION_LINK_rejected" << false << false << false;
        QTest::newRow("unknown") << int(MissionLinkStatus::unknownDefaultOpenApi) << Tone::Neutral
                                 << "generic_unknown_status" << false << false << false;
        // clang-format on
    }

    void cardsByStatus()
    {
        QFETCH(int, status);
        QFETCH(Tone, tone);
        QFETCH(QString, label);
        QFETCH(bool, location);
        QFETCH(bool, chat);
        QFETCH(bool, remove);
        // The table carries the status as a plain int, so it is turned back into the enum value
        // here before the rules are asked.
        const MissionLinkStatus s{MissionLinkStatus::Value(status)};
        QCOMPARE(requestcards::statusTone(s), tone);
        QCOMPARE(requestcards::statusLabelKey(s), label);
        QCOMPARE(requestcards::actionsFor(s), (requestcards::Actions{location, chat, remove}));
    }

    void rowsCarryWhatTheCardsShow()
    {
        start(QStringLiteral("yacine"));
        awaitTask(requests->getMyRequests(0, 100));
        const MyRequestsModel view(requests, nullptr);
        QAbstractItemModelTester rowsTester(view.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Row 1 is the accepted request and row 0 the pending one, so one load covers a card with
        // a chat and no photo as well as one with a photo that can still be removed.
        const QVariantMap accepted = cardAt(view.rows(), 1);
        QCOMPARE(accepted.value("missionId").toString(), QStringLiteral("m-2"));
        QCOMPARE(accepted.value("chatId").toString(), QStringLiteral("c-1"));
        QVERIFY(accepted.value("canOpenChat").toBool());
        QCOMPARE(Tone(accepted.value("statusTone").toInt()), Tone::Success);
        QVERIFY(accepted.value("photoPath").toString().isEmpty());
        // In the signed-in user's locale (yacine's is Arabic: Arabic-Indic digits).
        QVERIFY(
            QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"), QRegularExpression::UseUnicodePropertiesOption)
                .match(accepted.value("date").toString())
                .hasMatch());
        const QVariantMap pending = cardAt(view.rows(), 0);
        QVERIFY(pending.value("photoPath").toString().startsWith(QStringLiteral("mission/m-1/attachement/")));
        QVERIFY(pending.value("canRemove").toBool());
        QCOMPARE(Tone(pending.value("statusTone").toInt()), Tone::Accent);
        QCOMPARE(pending.value("categoryKey").toString(), QStringLiteral("category_plumbing"));
    }

    // A page's model reads the signed-in user's holder.
    void qmlReadsTheSignedInUsersRequests()
    {
        start();
        QQmlEngine engine;
        // The modules of the static plugins lie in the resource system, so the engine has to be
        // told to look there for the import.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Tasklora.Request
            QtObject {
                property MyRequestsModel requests: MyRequestsModel {}
                property int total: requests.requestListTotalCount
                function load() { requests.fetch(0, 100) }
                function rows() { return requests.rows.rowCount() }
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(QMetaObject::invokeMethod(object.get(), "load"));
        // The load is asynchronous, and total is bound to the model's count, so polling it also
        // checks that the change signal reaches QML.
        QTRY_COMPARE_WITH_TIMEOUT(object->property("total").toInt(), 3, 10000);
        QVariant rows;
        // A QML function without a declared return type hands its result back as a QVariant, so
        // the return argument must be one too.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "rows", Q_RETURN_ARG(QVariant, rows)));
        QCOMPARE(rows.toInt(), 3);
        // The test's own pointer sees the count loaded from QML, which shows that both use the
        // same holder.
        QCOMPARE(requests->state().requestListTotalCount, 3);
    }
};

// Unlike the guiless variant, this main creates a GUI application when the GUI module is linked
// in.
QTEST_MAIN(RequestProviderTest)
#include "request_provider_test.moc"
