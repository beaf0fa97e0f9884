// SPDX-License-Identifier: MIT
// When the back end cannot be reached or is slow, the home map and the lists say so (loading at
// once, then what went wrong with Retry) instead of looking empty, and Retry brings them back;
// the sign-in page says its human check could not load. What the system reports of its network
// stops no request: a back end on this machine answers with every other network down.
#include "apps/client/home/map/home_map_controller.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/config/client_app_config.h"
#include "core/helpers/load_watch.h"
#include "core/human_check/human_check_controller.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/services/auth/auth_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "http/http_client.h"
#include "map/tile_map.h"
#include "services/config/environment.h"
#include "services/failures/failure.h"
#include "services/failures/failure_status.h"
#include "services/http/connectivity_service.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <functional>

namespace {

TileMap *tileMapIn(QQuickItem *root)
{
    for (QQuickItem *child : root->childItems()) {
        if (auto *map = qobject_cast<TileMap *>(child); map && map->isVisible())
            return map;
        if (TileMap *found = tileMapIn(child))
            return found;
    }
    return nullptr;
}

// The share of the map's pixels in the two tones of the test back end's tiles.
double tileShare(QQuickWindow *window, const QQuickItem *map)
{
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32).scaled(window->size());
    const QRect area = map->mapRectToScene(map->boundingRect()).toAlignedRect() & image.rect();
    int tiles = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xffffff;
            tiles += c == 0xf2efe9 || c == 0xeeebe4;
        }
    }
    return double(tiles) / std::max(1, area.width() * area.height());
}

// The settings' transfer time-out from now on, as the user's settings would give it.
void setTransferTimeout(int seconds)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("timeout.env")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArrayLiteral("httpTimeoutSeconds=") + QByteArray::number(seconds) + '\n');
    file.close();
    QVERIFY(Environment::overlay(file.fileName()));
}

} // namespace

class BackendOutageE2eTest : public QObject {
    Q_OBJECT

    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }

    // The load watches of the items shown now (declared in the list pages) in that state.
    template<typename State> QList<LoadWatch *> watches(State state) const
    {
        QList<LoadWatch *> found;
        QList<QQuickItem *> items{m_client.view()->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            if (!item->isVisible())
                continue;
            items << item->childItems();
            for (LoadWatch *watch : item->findChildren<LoadWatch *>(Qt::FindDirectChildrenOnly)) {
                if (std::invoke(state, watch))
                    found << watch;
            }
        }
        return found;
    }

    QString visibleText(const QString &name) const
    {
        QQuickItem *item = m_client.item(name);
        return item ? item->property("text").toString() : QString();
    }

    HomeMapController *mapController() const
    {
        QQuickItem *page = m_client.item(QStringLiteral("homePageDesktop"));
        return page ? page->property("controller").value<HomeMapController *>() : nullptr;
    }

    // What a load says when `server` (an address on this machine) does not listen, in the
    // language shown now: the server cannot be reached, whatever the system reports of its network.
    static QString unreachableText(const QString &server)
    {
        const ConnectionFailure failure(ConnectionFailure::Reason::Unreachable, server);
        return FailureStatus::of(std::make_exception_ptr(failure)).text();
    }
    QString unreachableText() const { return unreachableText(QUrl(m_client.baseUrl()).authority()); }

private slots:
    void initTestCase()
    {
        // The bundled settings name a port where nothing listens; the user's own settings name
        // the test back end, so every answer below proves that the client reads them.
        QVERIFY2(
            m_client.prepare({QStringLiteral("outage-e2e"),
                              {QStringLiteral("backendWeb=http://127.0.0.1:9"),
                               QStringLiteral("tileServer=http://127.0.0.1:9"), QStringLiteral("geocodingServer=%1")}}),
            qPrintable(m_client.error()));
        const QString path = ClientAppConfig::userSettingsPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile user(path);
        QVERIFY(user.open(QIODevice::WriteOnly));
        user.write(QStringLiteral("# another back end\nbackendWeb=%1\ntileServer=%1\n"
                                  "cloudFlareSiteKey=test-key\nhumanCheckScriptUrl=%1/human-check/api.js\n")
                       .arg(m_client.baseUrl())
                       .toUtf8());
    }

    // Every test runs alone too: one that finds no client starts it, with the back end up.
    void init()
    {
        if (!m_client.view()
            && qstrcmp(QTest::currentTestFunction(), "mapWithoutBackEndShowsTheFailureAndRecoversOnRetry") != 0)
            QVERIFY2(m_client.start(), qPrintable(m_client.error()));
    }

    // Started while the back end is down: the map says that its server cannot be reached,
    // naming it, with Retry; so it does in the language the user switches to while it shows.
    // The sign-in page says its human check could not load, with Retry. Once the back end is up,
    // each Retry brings its part back.
    void mapWithoutBackEndShowsTheFailureAndRecoversOnRetry()
    {
        m_client.backend().stopListening();
        QVERIFY2(m_client.start(), qPrintable(m_client.error()));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("homeMapRetryButton")), 30000);
        QCOMPARE(visibleText(QStringLiteral("loadStateMessage")), unreachableText());
        QVERIFY(unreachableText().contains(QStringLiteral("server cannot be reached\n(")));
        QVERIFY(mapController());
        QCOMPARE(mapController()->itemCount(), 0);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("home-map-unreachable"));

        for (const QString &locale : {QStringLiteral("fr_FR"), QStringLiteral("ar_SA"), QStringLiteral("en_US")}) {
            m_client.switchLanguage(locale);
            QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("homeMapRetryButton")), 30000);
            QTRY_COMPARE(visibleText(QStringLiteral("loadStateMessage")), unreachableText());
            e2e::shootIfAsked(*m_client.view(), QStringLiteral("home-map-unreachable-") + locale);
        }
        QVERIFY(unreachableText().contains(QStringLiteral("server cannot be reached\n(")));

        go(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("humanCheckRetryButton")), 60000);
        QQuickItem *challenge = m_client.item(QStringLiteral("humanCheck"));
        QVERIFY(challenge);
        auto *check = challenge->property("controller").value<HumanCheckController *>();
        QVERIFY(check && check->loadFailed());
        QVERIFY(!m_client.item(QStringLiteral("signInButton"))->isEnabled());
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("sign-in-check-unreachable"));

        QVERIFY(m_client.backend().resumeListening());
        QVERIFY(m_client.click(QStringLiteral("humanCheckRetryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!check->token().isEmpty(), 60000);
        QVERIFY(!check->loadFailed());
        QVERIFY(!m_client.item(QStringLiteral("humanCheckLoadFailed")));

        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        HomeMapController *controller = mapController();
        QVERIFY(controller);
        // The map under the sign-in card may have loaded again meanwhile; if not, Retry does.
        if (m_client.item(QStringLiteral("homeMapRetryButton")))
            QVERIFY(m_client.click(QStringLiteral("homeMapRetryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(controller->itemCount() > 0, 15000);
        QTRY_VERIFY(!m_client.item(QStringLiteral("homeMapRetryButton")));
        QVERIFY(!controller->loadWatch()->showMessage());
        QVERIFY(!m_client.backend().requestsTo(QStringLiteral("/mission/list/public")).isEmpty());
        // The tiles that found no server came back with it, without a move of the map.
        TileMap *map = tileMapIn(m_client.item(QStringLiteral("homePageDesktop")));
        QVERIFY(map);
        QTRY_VERIFY(map->loadedTileCount() > 0 && map->pendingTileCount() == 0);
        QVERIFY(tileShare(m_client.view(), map) > 0.5);
    }

    // Zoomed out while the back end holds its tiles: loading shows while they are awaited, the
    // stall text with Retry once they are (also once they have timed out), and the tiles come
    // back when the back end answers again, by Retry or by the next load of the pins.
    void stalledTilesShowLoadingAndComeBackWithTheBackEnd_data()
    {
        QTest::addColumn<bool>("byRetry");
        QTest::newRow("Retry") << true;
        QTest::newRow("the pins loaded again") << false;
    }

    void stalledTilesShowLoadingAndComeBackWithTheBackEnd()
    {
        QFETCH(bool, byRetry);
        testbackend::TestBackend &backend = m_client.backend();
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = m_client.item(QStringLiteral("homePageDesktop"))));
        auto *controller = page->property("controller").value<HomeMapController *>();
        TileMap *map = tileMapIn(page);
        QVERIFY(controller && map);
        QTRY_VERIFY_WITH_TIMEOUT(map->loadedTileCount() > 0 && map->pendingTileCount() == 0, 15000);
        QTRY_VERIFY(!controller->loadWatch()->loading());
        map->setAwaitedAfter(std::chrono::milliseconds(0));

        // Every tile is held; each transfer gives up after a second.
        setTransferTimeout(1);
        backend.holdNext("GET", QStringLiteral("^/tile/"), 1000);
        const double zoom = map->zoom();
        const QPointF centre = map->mapToScene(QPointF(map->width() / 2, map->height() / 2));
        for (int notch = 0; notch < 2; ++notch) {
            QWheelEvent wheel(centre, m_client.view()->mapToGlobal(centre), {}, QPoint(0, -120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_client.view(), &wheel);
        }
        QCOMPARE(map->zoom(), zoom - 1);
        QTRY_VERIFY(controller->loadWatch()->showLoading());
        QVERIFY(map->tilesAwaited());
        QVERIFY(!m_client.item(QStringLiteral("homeMapRetryButton")));
        // Given up for time, they are still awaited.
        QTRY_VERIFY_WITH_TIMEOUT(map->pendingTileCount() == 0, 10000);
        QVERIFY(map->tilesAwaited());
        QVERIFY(controller->loadWatch()->loading());
        LoadWatch::setStallTimeout(std::chrono::milliseconds(0));
        QTRY_VERIFY(m_client.item(QStringLiteral("homeMapRetryButton")));
        QCOMPARE(controller->loadWatch()->message(), qtTrId("load_stalled"));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("tiles-stalled"));

        // The back end answers again.
        LoadWatch::setStallTimeout(LoadWatch::defaultStallTimeout);
        setTransferTimeout(30);
        backend.clearOverrides();
        backend.releaseHeld();
        if (byRetry)
            QVERIFY(m_client.click(QStringLiteral("homeMapRetryButton")));
        else
            awaitTask(controller->fetchPinsAndMissions(GeoPoint{map->centerLatitude(), map->centerLongitude()},
                                                       HomeMapController::defaultRadius));
        QTRY_VERIFY_WITH_TIMEOUT(map->loadedTileCount() > 0 && map->pendingTileCount() == 0 && !map->tilesAwaited(),
                                 10000);
        QTRY_VERIFY(!controller->loadWatch()->loading());
        QVERIFY(!controller->loadWatch()->showMessage());
        QVERIFY(!m_client.item(QStringLiteral("homeMapRetryButton")));
        QCOMPARE(map->zoom(), zoom - 1);
        QVERIFY(tileShare(m_client.view(), map) > 0.5);
        map->setAwaitedAfter(TileMap::defaultAwaitedAfter);
    }

    // A list whose answer is held: loading at once, the stall text with Retry once the stall
    // time-out has passed (set to nothing here, no waiting), then the list after Retry.
    void heldListShowsLoadingThenTheStallWithRetry_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("listPath");
        QTest::addColumn<QString>("retryButton");
        // clang-format off
        // The chats load at sign-in: that load is the one held.
        QTest::newRow("chat list") << "/chat" << "^/chat/list$" << "chatRetryButton";
        QTest::newRow("my missions") << "/myMissions" << "^/mission/my_missions/list$" << "myMissionsRetryButton";
        QTest::newRow("my requests") << "/myRequests" << "^/mission/requests/by-user$" << "myRequestsRetryButton";
        // clang-format on
    }

    void heldListShowsLoadingThenTheStallWithRetry()
    {
        QFETCH(QString, location);
        QFETCH(QString, listPath);
        QFETCH(QString, retryButton);
        testbackend::TestBackend &backend = m_client.backend();
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        // Every load of the list waits (the page may load twice as it is built) until released.
        backend.holdNext("GET", listPath, 10);
        if (!Locator::instance().get<AuthService>()->isConnected())
            QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        go(location);
        QTRY_COMPARE(router()->path(), location);
        QTRY_VERIFY_WITH_TIMEOUT(!watches(&LoadWatch::showLoading).isEmpty(), 10000);
        QVERIFY(!m_client.item(retryButton));

        LoadWatch::setStallTimeout(std::chrono::milliseconds(0));
        QTRY_VERIFY(m_client.item(retryButton));
        const QList<LoadWatch *> stalled = watches(&LoadWatch::stalled);
        QCOMPARE(stalled.size(), 1);
        QCOMPARE(stalled.first()->message(), qtTrId("load_stalled"));
        e2e::shootIfAsked(*m_client.view(),
                          QStringLiteral("stalled-") + QString(QTest::currentDataTag()).replace(' ', '-'));

        // Retry waits again (loading), and the list shows once an answer comes.
        LoadWatch::setStallTimeout(LoadWatch::defaultStallTimeout);
        QVERIFY(m_client.click(retryButton));
        QTRY_VERIFY(!m_client.item(retryButton));
        QVERIFY(!watches(&LoadWatch::showLoading).isEmpty());
        // The retry's request may reach the back end before or after the hold is lifted: held
        // ones are let go, a later one is answered at once.
        backend.clearOverrides();
        backend.releaseHeld();
        QTRY_VERIFY_WITH_TIMEOUT(watches(&LoadWatch::loading).isEmpty(), 10000);
        QVERIFY(watches(&LoadWatch::showMessage).isEmpty());
    }

    // The system says there is no network while the back end on this machine answers: the map's
    // pins, the chats and the lists load as ever (the report is not even asked).
    void aReportOfNoNetworkStopsNoLoad()
    {
        m_client.backend().clearOverrides();
        m_client.backend().releaseHeld();
        const auto facade = Locator::instance().get<VxServiceClientService>();
        auto asked = std::make_shared<int>(0);
        facade->setConnectivityService(std::make_shared<ConnectivityService>([asked] {
            ++*asked;
            return false;
        }));
        // Signed out first: the map's load is the public one.
        const auto auth = Locator::instance().get<AuthService>();
        if (auth->isConnected())
            awaitTask(auth->closeSession());
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QTRY_VERIFY(mapController());
        HomeMapController *controller = mapController();
        QTRY_VERIFY(!controller->loadWatch()->loading());
        m_client.backend().clearRequests();
        controller->loadWatch()->retry();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.backend().requestsTo(QStringLiteral("/mission/list/public")).isEmpty()
                                     && !controller->loadWatch()->loading(),
                                 15000);
        QVERIFY(!controller->loadWatch()->showMessage());
        QVERIFY(controller->itemCount() > 0);

        // Signed in afresh (new stores): the chats load with the session, the lists with their pages.
        QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        for (const QString &location :
             {QStringLiteral("/chat"), QStringLiteral("/myMissions"), QStringLiteral("/myRequests")}) {
            go(location);
            QTRY_COMPARE(router()->path(), location);
            QTRY_VERIFY_WITH_TIMEOUT(!watches([](const LoadWatch *) { return true; }).isEmpty()
                                         && watches(&LoadWatch::loading).isEmpty(),
                                     15000);
            QVERIFY2(watches(&LoadWatch::showMessage).isEmpty(), qPrintable(location));
        }
        QVERIFY(!m_client.backend().requestsTo(QStringLiteral("/chat/list")).isEmpty());
        QVERIFY(!m_client.backend().requestsTo(QStringLiteral("/mission/my_missions/list")).isEmpty());
        QVERIFY(!m_client.backend().requestsTo(QStringLiteral("/mission/requests/by-user")).isEmpty());
        QCOMPARE(*asked, 0);
        facade->setConnectivityService(ConnectivityService::shared());
    }

    // A list whose server cannot be reached says so, naming it, with Retry, in each language the
    // user switches to while it shows; Retry brings the list once the server answers again.
    void aListSaysItsServerCannotBeReached()
    {
        const auto auth = Locator::instance().get<AuthService>();
        if (auth->isConnected())
            awaitTask(auth->closeSession());
        QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        // The back end's address now names a port nobody listens on (the one of this test's back
        // end keeps its open connections, so it cannot stand for a server that is gone).
        HttpClient &client = Locator::instance().get<VxServiceClientService>()->backendClient().httpClient();
        const QString base = client.baseUrl();
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString server = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        client.setBaseUrl(QStringLiteral("http://") + server);

        const auto shownText = [&] {
            const QList<LoadWatch *> shown = watches(&LoadWatch::showMessage);
            return shown.size() == 1 ? shown.first()->message() : QString();
        };
        const auto expected = [&] { return unreachableText(server); };
        go(QStringLiteral("/myRequests"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myRequests"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("myRequestsRetryButton")), 15000);
        QCOMPARE(shownText(), expected());
        for (const QString &locale : {QStringLiteral("ar_SA"), QStringLiteral("fr_FR"), QStringLiteral("en_US")}) {
            m_client.switchLanguage(locale);
            QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("myRequestsRetryButton")), 15000);
            QTRY_COMPARE(shownText(), expected());
            e2e::shootIfAsked(*m_client.view(), QStringLiteral("my-requests-unreachable-") + locale);
        }
        QVERIFY(expected().contains(QStringLiteral("server cannot be reached\n(")));

        client.setBaseUrl(base);
        QVERIFY(m_client.click(QStringLiteral("myRequestsRetryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.item(QStringLiteral("myRequestsRetryButton")), 15000);
        QTRY_VERIFY(m_client.item(QStringLiteral("myRequestsList")));
    }

    void cleanupTestCase()
    {
        LoadWatch::setStallTimeout(LoadWatch::defaultStallTimeout);
        m_client.stop();
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    BackendOutageE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "backend_outage_e2e_test.moc"
