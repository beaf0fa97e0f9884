// SPDX-License-Identifier: MIT
// What the client shows while its server cannot be reached, and how it comes back. A signed-in
// start whose user cannot be loaded shows no "0 coins" and no empty lists: each page says that
// the server cannot be reached, with Retry, and shows its data once the server answers, with
// no navigation. A conversation opened meanwhile says so under its own header and opens by
// itself; a list that holds cards shows its failure above them.
#include "apps/client/chat/presentation/chat_page_model.h"
#include "apps/client/mission/presentation/my_missions_view_model.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/helpers/server_recovery.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/services/auth/auth_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "http/http_client.h"
#include "services/failures/failure.h"
#include "services/failures/failure_status.h"
#include "services/locator/locator.h"
#include "services/session/session.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTcpServer>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

const QString amina = QStringLiteral("amina");
// Amina's free and paid coins in the seed.
const QString aminaCoins = QStringLiteral("35");

void collectVisible(QQuickItem *item, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> &out)
{
    if (!item->isVisible())
        return;
    if (match(item))
        out << item;
    for (QQuickItem *child : item->childItems())
        collectVisible(child, match, out);
}

} // namespace

class OutageRecoveryE2eTest : public QObject {
    Q_OBJECT

    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }
    static std::shared_ptr<AuthService> auth() { return Locator::instance().get<AuthService>(); }
    static HttpClient &backendClient()
    {
        return Locator::instance().get<VxServiceClientService>()->backendClient().httpClient();
    }

    static QString unreachableText(const QString &server)
    {
        const ConnectionFailure failure(ConnectionFailure::Reason::Unreachable, server);
        return FailureStatus::of(std::make_exception_ptr(failure)).text();
    }

    QString coins() const
    {
        QQuickItem *counter = m_client.item(QStringLiteral("coinCounter"));
        return counter ? counter->property("coinsText").toString() : QString();
    }

    // Some visible text of the window reads `text`.
    bool shows(const QString &text) const
    {
        QList<QQuickItem *> texts;
        collectVisible(
            m_client.view()->contentItem(),
            [](QQuickItem *item) { return !item->property("text").toString().isEmpty(); }, texts);
        for (const QQuickItem *item : texts) {
            if (item->property("text").toString() == text)
                return true;
        }
        return false;
    }

    QList<QQuickItem *> visibleNamed(const QString &prefix) const
    {
        QList<QQuickItem *> found;
        collectVisible(
            m_client.view()->contentItem(),
            [&prefix](QQuickItem *item) { return item->objectName().startsWith(prefix); }, found);
        return found;
    }

    // An address on this machine where nothing listens: the server away, with the test back
    // end's open connections out of the way.
    static QString closedServer()
    {
        QTcpServer closed;
        if (!closed.listen(QHostAddress::LocalHost))
            return QString();
        const QString server = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        return server;
    }

    // The state of a signed-in start whose user the server did not give: the stored session is
    // read again while every request goes to `server`, where nothing answers.
    void startSessionWithoutItsUser()
    {
        if (auth()->isConnected())
            awaitTask(auth()->closeSession());
        const AuthenticationToken token{m_client.backend().issueToken(amina), QStringLiteral("refresh-1"),
                                        QStringLiteral("bearer")};
        const auto storage = Locator::instance().get<StorageService>();
        awaitTask(storage->writeKey(Session::storageKey(), QString::fromUtf8(token.toJson())));
        awaitTask(auth()->initializeUser());
        QVERIFY(auth()->isConnected());
        QVERIFY(!auth()->currentUser());
        QVERIFY(auth()->userLoadFailure());
    }

    // For a look by hand (TASKLORA_SHOTS set): the state shown now at the widths and in the
    // languages it concerns; then back to English at 1280 px.
    void shootAround(const QString &name)
    {
        if (!qEnvironmentVariableIsSet("TASKLORA_SHOTS"))
            return;
        QQuickView *view = m_client.view();
        for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ar_SA")}) {
            m_client.switchLanguage(locale);
            for (int width : {1280, 400}) {
                view->resize(width, 820);
                QTRY_COMPARE(view->width(), width);
                e2e::shootIfAsked(*view, name + QLatin1Char('-') + locale + QLatin1Char('-') + QString::number(width));
            }
        }
        m_client.switchLanguage(QStringLiteral("en_US"));
        view->resize(1280, 800);
        QTRY_COMPARE(view->width(), 1280);
    }

    void ensureSignedIn()
    {
        if (!m_client.app())
            QVERIFY2(m_client.start(), qPrintable(m_client.error()));
        if (auth()->isConnected() && auth()->currentUser())
            return;
        if (auth()->isConnected())
            awaitTask(auth()->closeSession());
        QVERIFY2(m_client.signIn(amina), qPrintable(m_client.error()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("outage-recovery-e2e"), {}}), qPrintable(m_client.error()));
        // The pages try again soon, so that the test waits little for the server's return.
        ServerRecovery::instance().setDelays(std::chrono::milliseconds(100), std::chrono::milliseconds(400));
    }

    // The client starts with a stored session while the back end is down: the map, the bar and
    // each list say what is true (the coins unknown, the server cannot be reached, with Retry),
    // and once the back end is up My Requests shows the requests and the bar the coins, on the
    // same page.
    void aSignedInStartWithTheServerAwaySaysWhyAndComesBack()
    {
        m_client.backend().stopListening();
        e2e::StartOptions options;
        options.storedSessionLogin = amina;
        QVERIFY2(m_client.start(options), qPrintable(m_client.error()));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(auth()->userLoadFailure(), 30000);
        QVERIFY(auth()->isConnected() && !auth()->currentUser());
        const QString said = unreachableText(QUrl(m_client.baseUrl()).authority());

        // The coins are not known: never "0".
        QTRY_COMPARE(coins(), QStringLiteral("\u2026"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("homeMapRetryButton")), 30000);
        shootAround(QStringLiteral("start-away-map"));

        go(QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("myMissionsRetryButton")), 15000);
        QVERIFY(shows(said));
        shootAround(QStringLiteral("start-away-my-missions"));

        go(QStringLiteral("/chat"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("chatRetryButton")), 15000);
        QVERIFY(shows(said));
        QVERIFY(!m_client.item(QStringLiteral("chatSidebarList")));
        shootAround(QStringLiteral("start-away-messages"));

        go(QStringLiteral("/myRequests"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("myRequestsRetryButton")), 15000);
        QVERIFY(shows(said));
        QVERIFY(!shows(qtTrId("generic_No_Requests_Found")));
        shootAround(QStringLiteral("start-away-my-requests"));

        // The back end answers again: the page fills in where it is.
        QVERIFY(m_client.backend().resumeListening());
        QTRY_VERIFY_WITH_TIMEOUT(!visibleNamed(QStringLiteral("requestCard")).isEmpty(), 20000);
        QTRY_COMPARE(coins(), aminaCoins);
        QVERIFY(!m_client.item(QStringLiteral("myRequestsRetryButton")));
        QCOMPARE(router()->path(), QStringLiteral("/myRequests"));
        shootAround(QStringLiteral("start-back-my-requests"));
    }

    // The same start shown on My taskloras and on Messages: the failure said there, then the
    // missions and the chats once the server answers, with no navigation.
    void eachListComesBackWithItsUser_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("retryButton");
        QTest::addColumn<QString>("rowPrefix");
        // clang-format off
        QTest::newRow("my taskloras") << "/myMissions" << "myMissionsRetryButton" << "missionStatusChip";
        QTest::newRow("messages") << "/chat" << "chatRetryButton" << "chatRow_mission_";
        // clang-format on
    }

    void eachListComesBackWithItsUser()
    {
        QFETCH(QString, location);
        QFETCH(QString, retryButton);
        QFETCH(QString, rowPrefix);
        if (!m_client.app())
            QVERIFY2(m_client.start(), qPrintable(m_client.error()));
        HttpClient &client = backendClient();
        const QString base = client.baseUrl();
        const QString server = closedServer();
        QVERIFY(!server.isEmpty());
        client.setBaseUrl(QStringLiteral("http://") + server);
        startSessionWithoutItsUser();

        go(location);
        QTRY_COMPARE(router()->path(), location);
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(retryButton), 15000);
        QVERIFY(shows(unreachableText(server)));
        QCOMPARE(coins(), QStringLiteral("\u2026"));
        QVERIFY(visibleNamed(rowPrefix).isEmpty());

        client.setBaseUrl(base);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleNamed(rowPrefix).isEmpty(), 20000);
        QTRY_VERIFY(!m_client.item(retryButton));
        QTRY_COMPARE(coins(), aminaCoins);
        QCOMPARE(router()->path(), location);
    }

    // The user's own reload waits far longer than the pages between its tries: once the server
    // answers the pages again, the coins come with them, not after that wait.
    void theCoinsComeBackWithTheFirstAnsweredLoad()
    {
        if (!m_client.app())
            QVERIFY2(m_client.start(), qPrintable(m_client.error()));
        Session &session = auth()->session();
        session.setReloadBackoff(std::chrono::minutes(10), std::chrono::minutes(10));
        const auto restore
            = qScopeGuard([&session] { session.setReloadBackoff(std::chrono::seconds(5), std::chrono::minutes(5)); });
        HttpClient &client = backendClient();
        const QString base = client.baseUrl();
        const QString server = closedServer();
        QVERIFY(!server.isEmpty());
        client.setBaseUrl(QStringLiteral("http://") + server);
        startSessionWithoutItsUser();
        QVERIFY(session.reloadRetryPending());

        go(QStringLiteral("/myRequests"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myRequests"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("myRequestsRetryButton")), 15000);
        QCOMPARE(coins(), QStringLiteral("\u2026"));

        client.setBaseUrl(base);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleNamed(QStringLiteral("requestCard")).isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(coins(), aminaCoins, 5000);
        QVERIFY(auth()->currentUser());
        QVERIFY(!session.reloadRetryPending());
    }

    // A conversation opened from the chat list while the server cannot be reached: under its
    // own header, the failure naming the server, with Retry (not a blank pane); it opens by
    // itself once the server answers.
    void aConversationOpenedWhileTheServerIsAwayOpensOnItsReturn()
    {
        ensureSignedIn();
        const QString second = QStringLiteral("c-1");
        go(QStringLiteral("/chat"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/chat"));
        auto *page = m_client.item(QStringLiteral("chatPage"))->property("model").value<ChatPageModel *>();
        QVERIFY(page);
        // The chat's tile, in its mission's group.
        QTRY_VERIFY_WITH_TIMEOUT(!visibleNamed(QStringLiteral("chatRow_mission_")).isEmpty(), 15000);
        if (!m_client.item(QStringLiteral("chatTile_") + second)) {
            for (const QQuickItem *group : visibleNamed(QStringLiteral("chatRow_mission_")))
                QVERIFY(m_client.click(group->objectName()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("chatTile_") + second), 15000);
        QVERIFY(page->currentChatId().isEmpty());

        HttpClient &client = backendClient();
        const QString base = client.baseUrl();
        const QString server = closedServer();
        client.setBaseUrl(QStringLiteral("http://") + server);
        QVERIFY(e2e::clickItem(m_client.item(QStringLiteral("chatTile_") + second)));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("chatOpenRetryButton")), 15000);
        // The location names the chat now: the page shown is the chat view's.
        QTRY_COMPARE(router()->location(), QStringLiteral("/chatView?chatId=") + second);
        page = m_client.item(QStringLiteral("chatPage"))->property("model").value<ChatPageModel *>();
        QCOMPARE(page->currentChatId(), second);
        QVERIFY(!page->hasCurrentChat());
        QVERIFY(shows(unreachableText(server)));
        // Its own header: the list's name of the chat.
        QQuickItem *header = m_client.item(QStringLiteral("chatHeaderName"));
        QVERIFY(header);
        QVERIFY(!header->property("text").toString().isEmpty());
        QVERIFY(!m_client.item(QStringLiteral("conversationLoadError")));
        shootAround(QStringLiteral("conversation-away"));

        // The server answers: the conversation opens without a click, under the chat's header.
        // (The page is read each time: a look rebuilds it in each language.)
        const auto shownChat = [this]() -> QString {
            QQuickItem *shown = m_client.item(QStringLiteral("chatPage"));
            auto *model = shown ? shown->property("model").value<ChatPageModel *>() : nullptr;
            return model && model->hasCurrentChat() ? model->currentChatId() : QString();
        };
        client.setBaseUrl(base);
        QTRY_COMPARE_WITH_TIMEOUT(shownChat(), second, 20000);
        QTRY_VERIFY(m_client.item(QStringLiteral("chatHeaderName")));
        QTRY_VERIFY(!m_client.item(QStringLiteral("chatOpenRetryButton")));
        QTRY_VERIFY(m_client.item(QStringLiteral("conversationView")));
        QVERIFY(!m_client.item(QStringLiteral("conversationLoadError")));
        QVERIFY(!m_client.item(QStringLiteral("chatOpenError")));
        shootAround(QStringLiteral("conversation-back"));
    }

    // My taskloras holds its cards when a reload fails: the failure and Retry show above them,
    // where a click reaches Retry (not a card), and Retry brings the list back.
    void aListWithCardsShowsItsFailureAboveThem()
    {
        ensureSignedIn();
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(!visibleNamed(QStringLiteral("missionStatusChip")).isEmpty(), 15000);
        QQuickItem *grid = m_client.item(QStringLiteral("myMissionsGrid"));
        QVERIFY(grid);
        auto *model = grid->parentItem()->property("model").value<MyMissionsViewModel *>();
        QVERIFY(model);

        HttpClient &client = backendClient();
        const QString base = client.baseUrl();
        const QString server = closedServer();
        client.setBaseUrl(QStringLiteral("http://") + server);
        model->retry();
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("myMissionsRetryButton")), 15000);
        QVERIFY(!visibleNamed(QStringLiteral("missionStatusChip")).isEmpty());
        QVERIFY(shows(unreachableText(server)));
        const QQuickItem *line = m_client.item(QStringLiteral("myMissionsLoadState"));
        QVERIFY(line);
        const QRectF lineRect = line->mapRectToScene(line->boundingRect());
        const QRectF gridRect = grid->mapRectToScene(grid->boundingRect());
        QVERIFY2(lineRect.bottom() <= gridRect.top(),
                 qPrintable(
                     QStringLiteral("line ends at %1, cards start at %2").arg(lineRect.bottom()).arg(gridRect.top())));
        shootAround(QStringLiteral("my-missions-failure-above-cards"));

        client.setBaseUrl(base);
        QVERIFY(m_client.click(QStringLiteral("myMissionsRetryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.item(QStringLiteral("myMissionsRetryButton")), 15000);
        QCOMPARE(router()->path(), QStringLiteral("/myMissions"));
        QVERIFY(!visibleNamed(QStringLiteral("missionStatusChip")).isEmpty());
    }

    void cleanupTestCase()
    {
        ServerRecovery::instance().setDelays(ServerRecovery::defaultFirstDelay, ServerRecovery::defaultLongestDelay);
        m_client.stop();
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    OutageRecoveryE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "outage_recovery_e2e_test.moc"
