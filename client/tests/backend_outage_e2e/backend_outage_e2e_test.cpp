// SPDX-License-Identifier: MIT
// When the back end cannot be reached or is slow, the home map and the lists say so (loading at
// once, then what went wrong with Retry) instead of looking empty, and Retry brings them back.
#include "apps/client/home/map/home_map_controller.h"
#include "apps/client/router/default_router.h"
#include "apps/client/router/router_state.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/config/client_app_config.h"
#include "core/helpers/load_watch.h"
#include "core/services/auth/auth_service.h"
#include "map/tile_map.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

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
    QList<LoadWatch *> watches(bool (LoadWatch::*state)() const) const
    {
        QList<LoadWatch *> found;
        QList<QQuickItem *> items{m_client.view()->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            if (!item->isVisible())
                continue;
            items << item->childItems();
            for (LoadWatch *watch : item->findChildren<LoadWatch *>(Qt::FindDirectChildrenOnly)) {
                if ((watch->*state)())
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
        user.write(
            QStringLiteral("# another back end\nbackendWeb=%1\ntileServer=%1\n").arg(m_client.baseUrl()).toUtf8());
    }

    // Started while the back end is down: the map says its missions could not be loaded and
    // offers Retry; once the back end is up, Retry fills the map and the message goes.
    void mapWithoutBackEndShowsTheFailureAndRecoversOnRetry()
    {
        m_client.backend().stopListening();
        QVERIFY2(m_client.start(), qPrintable(m_client.error()));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("homeMapRetryButton")), 30000);
        QVERIFY(!visibleText(QStringLiteral("loadStateMessage")).isEmpty());
        QQuickItem *page = m_client.item(QStringLiteral("homePageDesktop"));
        QVERIFY(page);
        auto *controller = page->property("controller").value<HomeMapController *>();
        QVERIFY(controller);
        QCOMPARE(controller->itemCount(), 0);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("home-map-unreachable"));

        QVERIFY(m_client.backend().resumeListening());
        QVERIFY(m_client.click(QStringLiteral("homeMapRetryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(controller->itemCount() > 0, 15000);
        QTRY_VERIFY(!m_client.item(QStringLiteral("homeMapRetryButton")));
        QVERIFY(!controller->loadWatch()->showMessage());
        QVERIFY(!m_client.backend().requestsTo(QStringLiteral("/mission/list/public")).isEmpty());
        // The tiles that found no server came back with it, without a move of the map.
        TileMap *map = tileMapIn(page);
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
