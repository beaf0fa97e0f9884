// SPDX-License-Identifier: MIT
// The map item against the local test back end: tile requests, their User-Agent,
// overzoom, cancelling tiles that left the view, changing the server, the gesture events, and
// the tiles and radius circle drawn inside the map by the software renderer, and the frames it
// draws step by step against a whole repaint.
#include "components/guarded_shape.h"
#include "components/picture_format.h"
#include "map/map_circle.h"
#include "map/map_marker_layer.h"
#include "map/map_marker_model.h"
#include "map/map_marker_painter.h"
#include "map/map_pin_image.h"
#include "map/tile_fetcher.h"
#include "map/tile_map.h"
#include "routes_common.h"
#include "services/config/environment.h"
#include "test_backend.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QDir>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>

#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// A PNG tile of one colour.
QByteArray opaqueTile(const QColor &colour)
{
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(colour);
    return testbackend::routes::pngBytes(tile);
}

} // namespace

class MapTilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The renderer the client picks without a GPU, on any machine.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    // Tiles kept on disk by an earlier test or run would be answered without a request when a
    // back end gets a port used before.
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/tiles"))
            .removeRecursively();
    }
    void requestsTilesWithUserAgent();
    void overzoomUsesNativeTiles();
    void cancelsTilesThatLeftTheView();
    void serverChangeDropsTheOldServersTiles();
    void decodesTileFormats_data();
    void decodesTileFormats();
    void tilesDecodeOffTheWindowThread();
    void slowOrOversizedTilesFail_data();
    void slowOrOversizedTilesFail();
    void dragEndsOnceAndTapReportsPosition();
    void softwareLayersStayInsideTheMap();
    void shapesComeBackIntoTheWindow();
    void softwareFramesMatchWholeRepaints();
    void newPinsAreInTheNextFrame();
    void clustersOfAMovingZoomStayOnTheirPins();
    void softwareCircleIsDrawnAtTheScreensScale();
    void markersAreDrawnAsTheirPictures();
    void clusterCountsAreInTheLanguagesDigits();
    void tilesAreUnfilteredWhileTheZoomMoves();
    void unansweredTilesAreAskedAgainWhenTheServerAnswers();
};

namespace {
struct Setup {
    testbackend::TestBackend backend;
    QQuickWindow window;
    TileMap *map = nullptr;
    Setup()
    {
        backend.start();
        window.resize(600, 400);
        map = new TileMap(window.contentItem());
        map->setSize(QSizeF(600, 400));
    }
    QList<QStringList> tilePaths() const
    {
        QList<QStringList> out;
        for (const auto &r : backend.requests())
            if (r.request.path.startsWith(QLatin1String("/tile/")))
                out << r.request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        return out;
    }
};
} // namespace

void MapTilesTest::requestsTilesWithUserAgent()
{
    Setup s;
    QSignalSpy ready(s.map, &TileMap::mapReady);
    s.window.show();
    s.map->moveTo(36.78287, 3.06879, 11);
    s.map->setTileServer(s.backend.baseUrl() + QStringLiteral("/"));
    QTRY_VERIFY(ready.count() == 1);
    QTRY_VERIFY(s.map->loadedTileCount() >= 6);
    QTRY_COMPARE(s.map->pendingTileCount(), 0);
    const auto requests = s.backend.requests();
    QVERIFY(!requests.isEmpty());
    for (const auto &r : requests) {
        QVERIFY(r.request.path.startsWith(QLatin1String("/tile/11/")));
        QVERIFY(r.request.path.endsWith(QLatin1String(".png")));
        QCOMPARE(r.request.header("User-Agent"), QByteArray("com.vexworks.tasklora"));
        QCOMPARE(r.status, 200);
    }
    // The tile under the centre of Algiers at zoom 11 is (1041, 798).
    QVERIFY(s.tilePaths().contains(QStringList{"tile", "11", "1041", "798.png"}));
    // A frame is drawn from the textures without trouble.
    QVERIFY(!s.window.grabWindow().isNull());
}

void MapTilesTest::overzoomUsesNativeTiles()
{
    Setup s;
    s.window.show();
    s.map->moveTo(36.78287, 3.06879, 21.3);
    s.map->setTileServer(s.backend.baseUrl());
    QTRY_VERIFY(s.map->loadedTileCount() >= 1);
    QTRY_COMPARE(s.map->pendingTileCount(), 0);
    for (const auto &p : s.tilePaths())
        QCOMPARE(p.at(1), QStringLiteral("19"));
    // 600x400 at 2^2.3 times the native size: at most 2x2 tiles.
    QVERIFY(s.tilePaths().size() <= 4);
}

void MapTilesTest::cancelsTilesThatLeftTheView()
{
    Setup s;
    s.backend.delay("GET", QStringLiteral("^/tile/"), 3000);
    s.window.show();
    s.map->moveTo(36.78287, 3.06879, 11);
    s.map->setTileServer(s.backend.baseUrl());
    QTRY_VERIFY(s.map->pendingTileCount() > 0);
    const int before = s.map->pendingTileCount();
    s.map->moveTo(-33.9, 151.2, 11); // the other side of the world
    QVERIFY(s.map->pendingTileCount() <= before);
    s.backend.clearOverrides();
    QTRY_COMPARE_WITH_TIMEOUT(s.map->pendingTileCount(), 0, 10000);
    // Only tiles of the new view were kept.
    QVERIFY(s.map->loadedTileCount() <= before);
    QVERIFY(s.map->loadedTileCount() > 0);
}

// Downloads from the old server still running when the server changes are all stopped: none
// lands, and each tile is asked of the new server.
void MapTilesTest::serverChangeDropsTheOldServersTiles()
{
    testbackend::TestBackend oldServer;
    testbackend::TestBackend newServer;
    QVERIFY(oldServer.start());
    QVERIFY(newServer.start());
    const QByteArray png = opaqueTile(Qt::red);
    oldServer.failAlways("GET", QStringLiteral("^/tile/"), testbackend::Response::raw(png, "image/png"));
    const auto tiles = TileCoverage::cover(QSizeF(600, 400), {36.78287, 3.06879}, 11);
    const int count = int(tiles.size());
    oldServer.holdNext("GET", QStringLiteral("^/tile/"), count);

    TileFetcher fetcher("com.vexworks.tasklora");
    fetcher.setServer(oldServer.baseUrl());
    fetcher.want(tiles);
    QCOMPARE(fetcher.pendingCount(), count);
    QTRY_VERIFY(!oldServer.requests().isEmpty()); // the rest wait for a connection
    fetcher.setServer(newServer.baseUrl());
    QCOMPARE(fetcher.pendingCount(), 0);
    fetcher.want(tiles);
    QCOMPARE(fetcher.pendingCount(), count);
    QVERIFY(oldServer.releaseHeld() > 0);
    QTRY_COMPARE(fetcher.pendingCount(), 0);
    QCOMPARE(fetcher.loadedCount(), count);
    for (const auto &t : tiles) {
        const QImage *image = fetcher.image(t.id);
        QVERIFY(image);
        QVERIFY(image->pixelColor(128, 128) != QColor(Qt::red));
    }
    QCOMPARE(newServer.requests().size(), count);
}

// Tiles keep what they show: an opaque tile is held opaque (drawn without blending), a
// translucent one keeps its alpha, PNG, JPEG and formats told only by their content decode, and
// bytes that are no picture fail.
void MapTilesTest::decodesTileFormats_data()
{
    QTest::addColumn<QByteArray>("format"); // empty: not a picture
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("opaque PNG") << QByteArray("PNG") << QColor(200, 40, 40) << true;
    QTest::newRow("translucent PNG") << QByteArray("PNG") << QColor(200, 40, 40, 100) << false;
    QTest::newRow("JPEG") << QByteArray("JPEG") << QColor(200, 40, 40) << true;
    QTest::newRow("BMP, told by its content") << QByteArray("BMP") << QColor(200, 40, 40) << true;
    QTest::newRow("not a picture") << QByteArray() << QColor() << false;
}

void MapTilesTest::decodesTileFormats()
{
    QFETCH(QByteArray, format);
    QFETCH(QColor, colour);
    QFETCH(bool, opaque);
    testbackend::TestBackend server;
    QVERIFY(server.start());
    QByteArray bytes("\x89PNG but no picture");
    if (!format.isEmpty()) {
        QImage tile(256, 256, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        tile.fill(colour);
        bytes.clear();
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        QVERIFY(tile.save(&out, format.constData()));
    }
    server.failAlways("GET", QStringLiteral("^/tile/"), testbackend::Response::raw(bytes, "image/png"));
    const TileId id{11, 1041, 798};
    TileFetcher fetcher("com.vexworks.tasklora");
    fetcher.setServer(server.baseUrl());
    fetcher.want({TileDraw{id, QRectF(0, 0, 256, 256)}});
    QTRY_COMPARE(fetcher.pendingCount(), 0);
    const QImage *image = fetcher.image(id);
    if (format.isEmpty()) {
        QVERIFY(!image);
        return;
    }
    QVERIFY(image);
    QCOMPARE(image->hasAlphaChannel(), !opaque);
    const QColor got = image->pixelColor(128, 128);
    QVERIFY2(std::abs(got.red() - colour.red()) <= 8 && std::abs(got.green() - colour.green()) <= 8
                 && std::abs(got.alpha() - colour.alpha()) <= 2,
             qPrintable(got.name(QColor::HexArgb)));
}

// A tile's answer is decoded on the picture decoders, never on the window's thread: with them
// busy the answer is in and the tile waits; freed, it shows. A server change meanwhile drops it.
void MapTilesTest::tilesDecodeOffTheWindowThread()
{
    testbackend::TestBackend server;
    testbackend::TestBackend other;
    QVERIFY(server.start());
    QVERIFY(other.start());
    const QByteArray png = opaqueTile(QColor(40, 120, 200));
    server.failAlways("GET", QStringLiteral("^/tile/"), testbackend::Response::raw(png, "image/png"));
    QThreadPool &pool = PictureFormat::decoders();
    QSemaphore held;
    const auto hold = [&] {
        for (int i = 0; i < pool.maxThreadCount(); ++i)
            pool.start([&held] { held.acquire(); });
    };
    const auto release = [&] {
        held.release(pool.maxThreadCount());
        pool.waitForDone(10000);
    };
    const auto releaseAtEnd = qScopeGuard(release);

    TileFetcher fetcher("com.vexworks.tasklora");
    auto *network = fetcher.findChild<QNetworkAccessManager *>();
    QVERIFY(network);
    QSignalSpy answers(network, &QNetworkAccessManager::finished);
    fetcher.setServer(server.baseUrl());
    // The tile's answer is in while the decoders are busy.
    const auto answeredWhileBusy = [&](const TileId &id) {
        hold();
        fetcher.want({TileDraw{id, QRectF(0, 0, 256, 256)}});
        const bool answered = answers.wait(10000);
        QCoreApplication::processEvents();
        return answered && fetcher.pendingCount() == 1;
    };
    const TileId first{11, 1041, 798};
    QVERIFY(answeredWhileBusy(first));
    QCOMPARE(fetcher.loadedCount(), 0);
    release();
    QTRY_COMPARE(fetcher.loadedCount(), 1);
    QCOMPARE(fetcher.pendingCount(), 0);
    QCOMPARE(fetcher.image(first)->pixelColor(128, 128), QColor(40, 120, 200));

    QVERIFY(answeredWhileBusy(TileId{11, 1041, 799}));
    fetcher.setServer(other.baseUrl());
    QCOMPARE(fetcher.pendingCount(), 0);
    release();
    QCoreApplication::processEvents();
    QCOMPARE(fetcher.loadedCount(), 0);
}

void MapTilesTest::slowOrOversizedTilesFail_data()
{
    QTest::addColumn<bool>("slow");
    QTest::newRow("no answer within the time-out") << true;
    QTest::newRow("a tile past 1 MiB") << false;
}

// The tile is given up (and tried again after the next gesture), not kept waiting or drawn.
void MapTilesTest::slowOrOversizedTilesFail()
{
    QFETCH(bool, slow);
    Environment::loadFromText(QStringLiteral("httpTimeoutSeconds=1\n"));
    Setup s;
    if (slow) {
        s.backend.delay("GET", QStringLiteral("^/tile/"), 60000);
    } else {
        QImage large(700, 700, QImage::Format_RGB32);
        large.fill(Qt::darkGreen);
        QByteArray bmp;
        QBuffer out(&bmp);
        out.open(QIODevice::WriteOnly);
        large.save(&out, "BMP");
        QVERIFY(bmp.size() > 1024 * 1024);
        s.backend.failAlways("GET", QStringLiteral("^/tile/"), testbackend::Response::raw(bmp, "image/png"));
    }
    s.window.show();
    s.map->moveTo(12.5, -40.25, 9);
    s.map->setTileServer(s.backend.baseUrl());
    QTRY_VERIFY(!s.tilePaths().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(s.map->pendingTileCount(), 0, 15000);
    QCOMPARE(s.map->loadedTileCount(), 0);
    Environment::reset();
}

void MapTilesTest::dragEndsOnceAndTapReportsPosition()
{
    Setup s;
    s.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.map->moveTo(36.78287, 3.06879, 11);
    QSignalSpy moveEnded(s.map, &TileMap::moveEnded);
    QSignalSpy tapped(s.map, &TileMap::tapped);
    QSignalSpy camera(s.map, &TileMap::cameraChanged);
    std::chrono::milliseconds now{1000};
    s.map->setClock([&now] { return now; });
    // A slow drag to the left: the map moves east, one move-end, no tap.
    QTest::mousePress(&s.window, Qt::LeftButton, {}, QPoint(300, 200));
    for (int x = 290; x >= 200; x -= 10) {
        now += std::chrono::milliseconds(30);
        QTest::mouseMove(&s.window, QPoint(x, 200), 30);
    }
    now += std::chrono::milliseconds(150); // at rest before release: no fling, the move ends at once
    QTest::mouseRelease(&s.window, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(moveEnded.count(), 1);
    QVERIFY(!s.map->isGestureActive());
    QVERIFY(camera.count() > 5);
    QVERIFY(s.map->centerLongitude() > 3.06879);
    QCOMPARE(tapped.count(), 0);
    // A programmatic move is no gesture.
    s.map->moveTo(36.78287, 3.06879, 11);
    QTest::mouseClick(&s.window, Qt::LeftButton, {}, QPoint(300, 200));
    QTRY_COMPARE(tapped.count(), 1);
    QVERIFY(std::abs(tapped[0][0].toDouble() - 36.78287) < 1e-6);
    QVERIFY(std::abs(tapped[0][1].toDouble() - 3.06879) < 1e-6);
    QCOMPARE(moveEnded.count(), 1);
    // Refused positions leave the camera alone.
    QVERIFY(!s.map->moveTo(91, 0, 5));
    QCOMPARE(s.map->zoom(), 11.0);
    // The wheel zooms at the cursor and ends in one move-end.
    const double lngUnderCursor = s.map->pointToCoordinate(QPointF(450, 200)).longitude;
    QWheelEvent wheel(QPointF(450, 200), s.window.mapToGlobal(QPointF(450, 200)), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&s.window, &wheel);
    QCOMPARE(s.map->zoom(), 11.5);
    QVERIFY(std::abs(s.map->pointToCoordinate(QPointF(450, 200)).longitude - lngUnderCursor) < 1e-9);
    QTRY_COMPARE(moveEnded.count(), 2);
    // The same drag released while it moves glides on, and its one move-end comes after the glide.
    QTest::mousePress(&s.window, Qt::LeftButton, {}, QPoint(300, 200));
    for (int x = 290; x >= 200; x -= 10) {
        now += std::chrono::milliseconds(30);
        QTest::mouseMove(&s.window, QPoint(x, 200), 30);
    }
    QTest::mouseRelease(&s.window, Qt::LeftButton, {}, QPoint(200, 200));
    QVERIFY(s.map->isGestureActive());
    QCOMPARE(moveEnded.count(), 2);
    const double lngAtRelease = s.map->centerLongitude();
    QTRY_COMPARE(moveEnded.count(), 3);
    QVERIFY(s.map->centerLongitude() > lngAtRelease);
}

namespace {
bool isTileTone(QRgb c)
{
    c &= 0xffffff;
    return c == 0xf2efe9 || c == 0xeeebe4;
}
} // namespace

// A map away from the window's corner, inside a clipping parent: after tiles arrive and the
// camera pans and zooms, tiles and the circle show only inside the map, the circle where its
// centre lies.
void MapTilesTest::softwareLayersStayInsideTheMap()
{
    testbackend::TestBackend backend;
    backend.start();
    QQuickWindow window;
    window.resize(640, 480);
    window.setColor(Qt::white);
    QQuickItem frame(window.contentItem());
    frame.setClip(true);
    frame.setPosition(QPointF(120, 90));
    frame.setSize(QSizeF(400, 300));
    auto *map = new TileMap(&frame);
    map->setSize(frame.size());
    auto *circle = new MapCircle;
    circle->setParentItem(map);
    circle->setProperty("latitude", 36.78287);
    circle->setProperty("longitude", 3.06879);
    circle->setProperty("radiusMeters", 2000.0);
    circle->setProperty("color", QColor(Qt::red));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    map->moveTo(36.78287, 3.06879, 12);
    map->setTileServer(backend.baseUrl());
    QTRY_VERIFY(map->loadedTileCount() > 0);
    QTRY_COMPARE(map->pendingTileCount(), 0);

    const QRect inMap(120, 90, 400, 300);
    auto isRed = [](QRgb c) { return (c & 0xffffff) == 0xff0000; };
    // Camera steps: pans within and beyond the circle's picture, the circle across the map's
    // edge and outside it, and a zoom where the map lies wholly inside the circle.
    struct Step {
        double longitude;
        double zoom;
    };
    for (const Step step : {Step{3.06879, 12}, Step{3.085, 12}, Step{3.09, 12}, Step{3.12879, 12}, Step{3.14, 12},
                            Step{3.06879, 17}, Step{3.05, 12}}) {
        map->moveTo(36.78287, step.longitude, step.zoom);
        const QImage image = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        const QString where = QStringLiteral("longitude %1 zoom %2").arg(step.longitude).arg(step.zoom);
        int tilesOutside = 0, redOutside = 0, tilesInside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (inMap.contains(x, y)) {
                    tilesInside += isTileTone(c);
                } else {
                    tilesOutside += isTileTone(c);
                    redOutside += isRed(c);
                }
            }
        }
        QVERIFY2(tilesOutside == 0 && redOutside == 0, qPrintable(where));
        const QPoint centre = (map->coordinateToPoint(36.78287, 3.06879) + inMap.topLeft()).toPoint();
        const double r = circle->pixelRadius();
        QVERIFY2(inMap.contains(centre) == isRed(image.pixel(centre)), qPrintable(where));
        if (r < 150) {
            // Just outside the circle: the map again.
            const QPoint beside = centre + QPoint(int(r) + 4, 0);
            QVERIFY2(!isRed(image.pixel(beside)), qPrintable(where));
            QVERIFY2(tilesInside > 0, qPrintable(where));
        }
    }
}

// The software renderer repaints only what changed in a frame. After each pan, zoom and pulse
// step over tiles, the circle (partly in view, then around the whole view) and pins and clusters,
// the window's own picture (read from the offscreen platform) equals a whole repaint of the scene:
// nothing left behind, nothing blended twice.
void MapTilesTest::softwareFramesMatchWholeRepaints()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("reads the window's picture from the offscreen platform");
    testbackend::TestBackend backend;
    backend.start();
    QQuickWindow window;
    window.resize(640, 480);
    window.setColor(Qt::white);
    auto *map = new TileMap(window.contentItem());
    map->setSize(QSizeF(640, 480));
    auto *circle = new MapCircle;
    circle->setParentItem(map);
    circle->setProperty("latitude", 36.78287);
    circle->setProperty("longitude", 3.06879);
    circle->setProperty("radiusMeters", 1500.0);
    circle->setProperty("color", QColor(0, 0xB8, 0xD4, 38));
    circle->setProperty("borderColor", QColor(0x00, 0xB8, 0xD4));
    circle->setProperty("borderWidth", 2.0);
    auto *markers = new MapMarkerLayer;
    markers->setParentItem(map);
    std::vector<MapMarker> pins;
    for (int i = 0; i < 150; ++i) {
        const double r = 0.03 * std::sqrt(i / 150.0);
        const double angle = 2.399963229728653 * i;
        MapMarker m;
        m.position = GeoPoint{36.78287 + r * std::sin(angle), 3.06879 + r * std::cos(angle)};
        m.color = i % 2 ? 0xFFFF4081 : 0xFF2E7D32;
        m.animated = i % 3 == 0;
        pins.push_back(m);
    }
    MapMarkerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setMarkers(std::move(pins));
    markers->setModel(&model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    map->moveTo(36.78287, 3.06879, 12);
    map->setTileServer(backend.baseUrl());

    struct Step {
        double longitude;
        double zoom;
        qreal pulse;
    };
    // clang-format off
    const Step steps[] = {{3.06879, 12, 0}, {3.075, 12, 0}, {3.081, 12, 0.3}, {3.081, 12.4, 0.3}, {3.07, 12.9, 0.6},
                          {3.07, 13.6, 0.6}, {3.06879, 15, 0.9}, {3.06879, 17, 0.9}, {3.06, 13, 0.2}, {3.2, 12, 0.2},
                          {3.06879, 11, 0.5}, {3.06879, 15, 0.1}, {3.06879, 15, 0.35}, {3.06879, 15, 0.6}};
    // clang-format on
    // Each step drawn while the zoom moves (the tiles unfiltered), then once it has settled.
    std::vector<std::pair<Step, bool>> frames;
    for (const Step &step : steps) {
        frames.emplace_back(step, false);
        frames.emplace_back(step, true);
    }
    for (const auto &[step, settled] : frames) {
        map->setZoomSettleTime(settled ? std::chrono::milliseconds(0) : std::chrono::hours(1));
        if (!settled) // a step of a zoom that moves, also where the step itself keeps the zoom
            map->moveTo(36.78287, step.longitude, step.zoom + 0.01);
        map->moveTo(36.78287, step.longitude, step.zoom);
        markers->setPulse(step.pulse);
        QTRY_COMPARE(map->pendingTileCount(), 0);
        QTRY_COMPARE(map->tilesSmooth(), settled);
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.update();
        QVERIFY(swapped.wait());
        const QImage drawn
            = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), whole.size());
        int differ = 0;
        for (int y = 0; y < whole.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
            for (int x = 0; x < whole.width(); ++x) {
                differ += std::abs(qRed(a[x]) - qRed(b[x])) > 2 || std::abs(qGreen(a[x]) - qGreen(b[x])) > 2
                    || std::abs(qBlue(a[x]) - qBlue(b[x])) > 2;
            }
        }
        QVERIFY2(differ == 0,
                 qPrintable(QStringLiteral("longitude %1 zoom %2%3: %4 pixels differ")
                                .arg(step.longitude)
                                .arg(step.zoom)
                                .arg(settled ? QStringLiteral(", settled") : QString())
                                .arg(differ)));
    }
    QVERIFY(markers->visibleMarkerCount() + markers->visibleClusterCount() > 0);
}

// Pins handed to the layer are laid out before the next frame is drawn, not on a later turn of
// the event loop: a frame that was already due when they came (the page's first, say) shows them.
void MapTilesTest::newPinsAreInTheNextFrame()
{
    QQuickWindow window;
    window.resize(320, 240);
    auto *map = new TileMap(window.contentItem());
    map->setSize(QSizeF(320, 240));
    auto *markers = new MapMarkerLayer;
    markers->setParentItem(map);
    MapMarkerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    markers->setModel(&model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    map->moveTo(36.78287, 3.06879, 14);
    QVERIFY(!window.grabWindow().isNull());
    QCOMPARE(markers->visibleMarkerCount(), 0);

    MapMarker pin;
    pin.position = GeoPoint{36.78287, 3.06879};
    pin.color = 0xFFFF4081;
    model.setMarkers({pin});
    // The frame is drawn at once, with no turn of the event loop before it.
    QVERIFY(!window.grabWindow().isNull());
    QCOMPARE(markers->visibleMarkerCount(), 1);
}

// While the zoom moves, the clusters come from the nearest whole level, scaled to the zoom: each
// stays on its pins, every single pin on its place. Once the zoom rests they are the zoom's own,
// as a layer laid out afresh at that zoom shows them.
void MapTilesTest::clustersOfAMovingZoomStayOnTheirPins()
{
    TileMap map;
    map.setSize(QSizeF(640, 480));
    auto *markers = new MapMarkerLayer;
    markers->setParentItem(&map);
    std::vector<MapMarker> pins;
    for (int i = 0; i < 400; ++i) {
        const double r = 0.05 * std::sqrt(i / 400.0);
        const double angle = 2.399963229728653 * i;
        MapMarker m;
        m.position = GeoPoint{36.78287 + r * std::sin(angle), 3.06879 + r * std::cos(angle)};
        m.color = 0xFFFF4081;
        pins.push_back(m);
    }
    MapMarkerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setMarkers(pins);
    markers->setModel(&model);
    map.setZoomSettleTime(std::chrono::hours(1));
    map.moveTo(36.78287, 3.06879, 12);

    const auto sameAsFresh = [&] {
        MapMarkerLayer fresh;
        fresh.setModel(&model);
        fresh.setParentItem(&map);
        const auto &a = markers->shownClusters();
        const auto &b = fresh.shownClusters();
        const bool clusters = std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
            return x.centre == y.centre && x.count == y.count;
        });
        const auto &c = markers->shownMarkers();
        const auto &d = fresh.shownMarkers();
        return clusters && std::equal(c.begin(), c.end(), d.begin(), d.end(), [](const auto &x, const auto &y) {
                   return x.index == y.index && x.anchor == y.anchor;
               });
    };
    bool differed = false;
    for (const double zoom : {12.1, 12.3, 12.45, 12.6, 12.8, 12.95}) {
        map.moveTo(36.78287, 3.06879, zoom);
        QVERIFY(markers->visibleClusterCount() > 0);
        for (const auto &cluster : markers->shownClusters()) {
            const QVariantList box = markers->clusterBounds(cluster.clusterIndex);
            QCOMPARE(box.size(), 4);
            const QPointF southWest = map.coordinateToPoint(box[0].toDouble(), box[1].toDouble());
            const QPointF northEast = map.coordinateToPoint(box[2].toDouble(), box[3].toDouble());
            const QRectF around = QRectF(QPointF(southWest.x(), northEast.y()), QPointF(northEast.x(), southWest.y()))
                                      .adjusted(-0.01, -0.01, 0.01, 0.01);
            QVERIFY2(around.contains(cluster.centre), qPrintable(QStringLiteral("zoom %1").arg(zoom)));
        }
        for (const auto &marker : markers->shownMarkers()) {
            const GeoPoint &at = pins[size_t(marker.index)].position;
            const QPointF expected = map.coordinateToPoint(at.latitude, at.longitude);
            QVERIFY(std::abs(marker.anchor.x() - expected.x()) < 1e-6
                    && std::abs(marker.anchor.y() - expected.y()) < 1e-6);
        }
        differed = differed || !sameAsFresh();
    }
    // The steps showed their levels, not a clustering of their own each.
    QVERIFY(differed);
    map.setZoomSettleTime(std::chrono::milliseconds(0));
    QTRY_VERIFY(sameAsFresh());
}

// The software renderer's circle against the painter's own, drawn on the same window picture at
// the screen's scale: the edge and the outline as sharp, wherever the circle stands (the suite
// runs this again with a fractional scale).
void MapTilesTest::softwareCircleIsDrawnAtTheScreensScale()
{
    QQuickWindow window;
    window.resize(400, 300);
    window.setColor(Qt::white);
    auto *map = new TileMap(window.contentItem());
    map->setSize(QSizeF(400, 300));
    map->setTileServer(QStringLiteral("http://127.0.0.1:9"));
    auto *circle = new MapCircle;
    circle->setParentItem(map);
    const QColor fill(0, 0xB8, 0xD4, 38), border(0x00, 0xB8, 0xD4);
    circle->setProperty("latitude", 36.78287);
    circle->setProperty("longitude", 3.06879);
    circle->setProperty("radiusMeters", 1500.0);
    circle->setProperty("color", fill);
    circle->setProperty("borderColor", border);
    circle->setProperty("borderWidth", 2.0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal dpr = window.effectiveDevicePixelRatio();
    // Across the view, across its edge, and larger than the view with only its edge in sight.
    for (const auto &[longitude, zoom] : {std::pair{3.06879, 13.0}, std::pair{3.0811, 13.3}, std::pair{3.0758, 15.0}}) {
        map->moveTo(36.78287, longitude, zoom);
        circle->setVisible(false);
        QImage expected = window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        circle->setVisible(true);
        const QImage drawn = window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The window's own picture, in device pixels.
        QCOMPARE(drawn.width(), qRound(window.width() * dpr));
        expected.setDevicePixelRatio(dpr);
        const QPointF at = map->coordinateToPoint(36.78287, 3.06879);
        const QPointF centre = QPointF(qRound(at.x() * dpr), qRound(at.y() * dpr)) / dpr;
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(fill);
            p.setPen(QPen(border, 2.0));
            p.drawEllipse(centre, circle->pixelRadius(), circle->pixelRadius());
        }
        int worst = 0, differ = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
                const int d = std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                worst = std::max(worst, d);
                differ += d > 24;
            }
        }
        QVERIFY2(worst <= 80 && differ < drawn.width(),
                 qPrintable(QStringLiteral("scale %1, zoom %2: worst %3, %4 pixels off")
                                .arg(dpr)
                                .arg(zoom)
                                .arg(worst)
                                .arg(differ)));
    }
}

QTEST_MAIN(MapTilesTest)
// The pins' tails, the icons and the tick boxes are Shapes: taken out of the window and put
// back (a popup closed and opened again) one must draw again, frame after frame.
void MapTilesTest::shapesComeBackIntoTheWindow()
{
    qmlRegisterType<GuardedShape>("GuardedShapeTest", 1, 0, "GuardedShape");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Shapes\nimport GuardedShapeTest\n"
                      "GuardedShape { width: 24; height: 24\n"
                      "  ShapePath { strokeColor: 'black'; fillColor: 'black'\n"
                      "    PathSvg { path: 'M2 2 H22 V22 H2 Z' } } }",
                      QUrl(QStringLiteral("qrc:/guarded.qml")));
    std::unique_ptr<QQuickItem> shape(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(shape, qPrintable(component.errorString()));
    QQuickWindow window;
    window.resize(60, 60);
    window.setColor(Qt::white);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    for (int round = 0; round < 20; ++round) {
        shape->setParentItem(window.contentItem());
        QCOMPARE(window.grabWindow().pixel(12, 12) & 0xffffff, 0u);
        shape->setParentItem(nullptr);
        QCOMPARE(window.grabWindow().pixel(12, 12) & 0xffffff, 0xffffffu);
    }
}

// While the zoom moves each tile is copied pixel by pixel to its new size; once the zoom rests the
// tiles are filtered again, and the picture at rest is the one before the zoom moved.
void MapTilesTest::tilesAreUnfilteredWhileTheZoomMoves()
{
    testbackend::TestBackend backend;
    QVERIFY(backend.start());
    // Black and white pixels in turn: scaled smooth they blend into greys, unfiltered they stay.
    QImage checker(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
    backend.failAlways("GET", QStringLiteral("^/tile/"),
                       testbackend::Response::raw(testbackend::routes::pngBytes(checker), "image/png"));
    QQuickWindow window;
    window.resize(400, 300);
    auto *map = new TileMap(window.contentItem());
    map->setSize(QSizeF(400, 300));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    map->setZoomSettleTime(std::chrono::milliseconds(0));
    map->moveTo(36.78287, 3.06879, 11.4); // each tile a third larger than its pixels
    map->setTileServer(backend.baseUrl());
    QTRY_VERIFY(map->loadedTileCount() > 0 && map->pendingTileCount() == 0);
    QTRY_VERIFY(map->tilesSmooth());
    const auto greys = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xffffff;
                n += c != 0xffffff && c != 0;
            }
        return n;
    };
    const QImage atRest = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    QVERIFY(greys(atRest) > 400 * 300 / 2);

    // A zoom that moves (here it never settles by itself) and comes back to where it was.
    map->setZoomSettleTime(std::chrono::hours(1));
    for (const double zoom : {11.45, 11.5, 11.4}) {
        map->moveTo(36.78287, 3.06879, zoom);
        QVERIFY(!map->tilesSmooth());
        QCOMPARE(greys(window.grabWindow().convertToFormat(QImage::Format_RGB32)), 0);
    }
    // Resting now: the picture of before, filtered.
    map->setZoomSettleTime(std::chrono::milliseconds(0));
    QTRY_VERIFY(map->tilesSmooth());
    QCOMPARE(window.grabWindow().convertToFormat(QImage::Format_RGB32), atRest);
    // A pan does not move the zoom: the tiles stay filtered.
    map->setZoomSettleTime(std::chrono::hours(1));
    map->moveTo(36.79, 3.07, 11.4);
    QVERIFY(map->tilesSmooth());
    QVERIFY(greys(window.grabWindow().convertToFormat(QImage::Format_RGB32)) > 400 * 300 / 2);
}

// A tile left without an answer (no connection) is asked again as soon as the server answers
// another; one the server refused waits for a retry; neither is awaited.
void MapTilesTest::unansweredTilesAreAskedAgainWhenTheServerAnswers()
{
    testbackend::TestBackend server;
    QVERIFY(server.start());
    const QString base = server.baseUrl();
    server.failAlways("GET", QStringLiteral("^/tile/11/1041/800\\.png$"),
                      testbackend::Response::error(404, QStringLiteral("not_found"), QStringLiteral("no tile")));
    const auto draw = [](int y) { return TileDraw{TileId{11, 1041, y}, QRectF(0, 0, 256, 256)}; };
    const auto asked = [&](int y) { return server.requestsTo(QStringLiteral("/tile/11/1041/%1.png").arg(y)).size(); };
    TileFetcher fetcher("com.vexworks.tasklora");
    fetcher.setServer(base);
    server.stopListening();
    fetcher.want({draw(798), draw(799)});
    QTRY_COMPARE(fetcher.pendingCount(), 0);
    QCOMPARE(fetcher.loadedCount(), 0);
    QCOMPARE(fetcher.awaitedCount(), 0);
    QVERIFY(server.resumeListening());
    QCOMPARE(server.baseUrl(), base);

    // The view grows: the answer to its new tile brings the unanswered ones, not the refused one.
    fetcher.want({draw(798), draw(799), draw(800), draw(797)});
    QTRY_COMPARE(fetcher.loadedCount(), 3);
    QTRY_COMPARE(fetcher.pendingCount(), 0);
    QCOMPARE(asked(800), 1);
    // A retry asks for every failed tile of the view.
    fetcher.retryFailed();
    QTRY_COMPARE(asked(800), 2);
    QTRY_COMPARE(fetcher.pendingCount(), 0);
    QCOMPARE(fetcher.loadedCount(), 3);
}

// Every pin and cluster the layer draws is its whole picture at its place: the window with the
// layer equals the window without it with each picture painted over it in the layer's order,
// northern pins first, clusters last (the suite runs this again with a fractional scale).
// A cluster's count is written in the language's digits, as every other figure of the page.
void MapTilesTest::clusterCountsAreInTheLanguagesDigits()
{
    const QLocale before;
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    const auto picture = [](const char *locale) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        return MapMarkerPainter::renderCluster(12, QColor(Qt::darkCyan), 1);
    };
    const QImage western = picture("en_US");
    QCOMPARE(picture("fr_FR"), western);
    QVERIFY(picture("ar_SA") != western);
}

void MapTilesTest::markersAreDrawnAsTheirPictures()
{
    QQuickWindow window;
    window.resize(400, 300);
    window.setColor(QColor(0x30, 0x60, 0x90));
    auto *map = new TileMap(window.contentItem());
    map->setSize(QSizeF(400, 300));
    map->setTileServer(QStringLiteral("http://127.0.0.1:9"));
    auto *layer = new MapMarkerLayer;
    layer->setParentItem(map);
    const QColor clusterColor(0xE6, 0x7E, 0x22);
    layer->setClusterColor(clusterColor);
    std::vector<MapMarker> pins;
    const QString square = QStringLiteral("M2 2h20v20H2z");
    for (int i = 0; i < 60; ++i) {
        // A spiral: close pins in the middle that cluster, lone ones further out, some past the
        // layer's edges.
        const double r = 0.02 * std::sqrt(i / 60.0);
        const double angle = 2.399963229728653 * i;
        MapMarker m;
        m.position = GeoPoint{36.78287 + r * std::sin(angle), 3.06879 + 1.3 * r * std::cos(angle)};
        m.color = i % 2 ? 0xFFFF4081 : 0xFF2E7D32;
        m.icon = i % 4 < 2 ? square : QString();
        m.animated = i % 3 == 0;
        pins.push_back(m);
    }
    MapMarkerModel model;
    model.setMarkers(pins);
    layer->setModel(&model);
    layer->setPulse(0.5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal dpr = window.effectiveDevicePixelRatio();
    const auto device
        = [dpr](const QPointF &p) { return QPoint(int(std::lround(p.x() * dpr)), int(std::lround(p.y() * dpr))); };
    int shownPins = 0, shownClusters = 0;
    for (const double zoom : {13.0, 14.5, 15.6}) {
        map->moveTo(36.78287, 3.06879, zoom);
        shownPins += layer->visibleMarkerCount();
        shownClusters += layer->visibleClusterCount();
        layer->setVisible(false);
        QImage expected = window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        layer->setVisible(true);
        const QImage drawn = window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn.size(), expected.size());
        expected.setDevicePixelRatio(1);
        {
            QPainter p(&expected);
            const auto paint = [&](const QPoint &topLeft, QImage picture) {
                picture.setDevicePixelRatio(1);
                p.drawImage(topLeft, picture);
            };
            const int step = MapPinImage::stepOf(0.5);
            for (const auto &shown : layer->shownMarkers()) {
                const MapMarker &m = pins[size_t(shown.index)];
                const QString icon = m.icon.isEmpty() ? MapMarker::locationPinIcon() : m.icon;
                const QSizeF box = MapPinImage::pinSize(m.animated);
                const QPoint shift
                    = device(QPointF(box.width() / 2 + MapPinImage::margin, box.height() + MapPinImage::margin));
                paint(device(shown.anchor) - shift,
                      MapPinImage::picture(QColor::fromRgba(m.color), icon, m.animated, m.animated ? step : 0, dpr));
            }
            const int side = int(std::ceil(MapMarkerPainter::clusterPictureSize * dpr));
            for (const auto &shown : layer->shownClusters())
                paint(device(shown.centre) - QPoint(side / 2, side / 2),
                      MapMarkerPainter::renderCluster(shown.count, clusterColor, dpr));
        }
        int differ = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
                differ += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))})
                    > 2;
            }
        }
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("zoom %1: %2 pixels differ").arg(zoom).arg(differ)));
    }
    QVERIFY(shownPins > 10 && shownClusters > 2);
}

#include "map_tiles_test.moc"
