// SPDX-License-Identifier: MIT
// The maps of the whole client under Qt Quick's software renderer, which the client picks where no
// GPU draws: the home map, its category filter, a request's location map and the add form's place
// picker each draw inside their own frame (never over the top bar, a dialog's edge or the rows
// below a list) and fill that frame with their tiles; a signed-out pin card shows its blur.
#include "await_task.h"
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/services/auth/auth_service.h"
#include "map/map_marker_layer.h"
#include "map/map_popup_controller.h"
#include "map/tile_map.h"
#include "picture_compare.h"
#include "services/locator/locator.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QRegion>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// The two tones of the test back end's tiles: nothing else in the client has them, and a tile
// under a dialog's dimming loses them.
bool isTilePixel(QRgb c)
{
    c &= 0xffffff;
    return c == 0xf2efe9 || c == 0xeeebe4;
}

// The category boxes, ticked (the accent) or not.
bool isBoxPixel(QRgb c)
{
    c &= 0xffffff;
    return c == 0xe67800 || c == 0x9e9e9e;
}

int count(const QImage &image, const QRegion &region, bool (*match)(QRgb))
{
    int n = 0;
    for (const QRect &r : region) {
        const QRect in = r.intersected(image.rect());
        for (int y = in.top(); y <= in.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = in.left(); x <= in.right(); ++x)
                n += match(line[x]);
        }
    }
    return n;
}

QRect sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect()).toAlignedRect();
}

TileMap *visibleMap(QQuickItem *root)
{
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (auto *map = qobject_cast<TileMap *>(child))
            return map;
        if (TileMap *found = visibleMap(child))
            return found;
    }
    return nullptr;
}

bool tilesLoaded(TileMap *map)
{
    return map && map->loadedTileCount() > 0 && map->pendingTileCount() == 0;
}

QQuickItem *dialogOf(QQuickItem *item)
{
    // The popup's item: the child of the overlay that holds it.
    while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
        item = item->parentItem();
    return item;
}

} // namespace

class MapFramesE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    QQuickView *view() const { return m_client.view(); }
    QQuickItem *shown(const QString &name) const { return e2e::findVisible(view()->contentItem(), name); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }

    QImage grab(const QString &name)
    {
        e2e::shootIfAsked(*view(), name);
        QImage image = view()->grabWindow().convertToFormat(QImage::Format_RGB32);
        // The window's pixels at its item coordinates.
        return image.scaled(view()->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    // The home map at `width`, its tiles drawn; the top of the map is the bar's bottom edge.
    TileMap *homeMap(int width)
    {
        view()->resize(width, 800);
        go(QStringLiteral("/home"));
        // The layout of this width: the other one's map goes away.
        const QString page = width > 1000 ? QStringLiteral("homePageDesktop") : QStringLiteral("homePageTablet");
        TileMap *map = nullptr;
        const bool ready = QTest::qWaitFor(
            [&] {
                QQuickItem *p = shown(page);
                map = p ? visibleMap(p) : nullptr;
                return tilesLoaded(map) && sceneRect(map).width() > width / 2;
            },
            20000);
        return ready ? map : nullptr;
    }

    // A dialog's map: no tile outside the dialog, and its own frame mostly tiles.
    void checkDialogMap(const QString &name, QQuickItem *dialog, TileMap *map)
    {
        QTRY_VERIFY_WITH_TIMEOUT(tilesLoaded(map), 20000);
        // The opening transition has ended: the frame stands still.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->opacity() == 1.0 && dialog->scale() == 1.0, 5000);
        const QImage image = grab(name);
        const QRect frame = sceneRect(dialog);
        const QRegion outside = QRegion(image.rect()).subtracted(frame);
        QCOMPARE(count(image, outside, isTilePixel), 0);
        const QRect mapRect = sceneRect(map).intersected(frame);
        QVERIFY2(count(image, mapRect, isTilePixel) > mapRect.width() * mapRect.height() / 2,
                 "the dialog's map is not filled with its tiles");
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("map-frames-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        QCOMPARE(view()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }

    void mapsDrawInsideTheirFrames_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        for (const char *screen : {"home", "filter", "location", "place"}) {
            for (int width : {1280, 800})
                QTest::addRow("%s %d", screen, width) << QString::fromLatin1(screen) << width;
        }
    }

    void mapsDrawInsideTheirFrames()
    {
        QFETCH(QString, screen);
        QFETCH(int, width);
        const QString shot = screen + QString::number(width);
        const auto reset = qScopeGuard([this] {
            // Every dialog here closes on a press outside it.
            QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(2, 2));
            QTRY_VERIFY(e2e::popupsGone(view()));
            view()->resize(1280, 800);
        });
        TileMap *home = homeMap(width);
        QVERIFY(home);
        const QRect bar(0, 0, width, sceneRect(home).top());
        QVERIFY(bar.height() > 20);

        if (screen == QLatin1String("home")) {
            const QImage image = grab(shot);
            QCOMPARE(count(image, bar, isTilePixel), 0);
            const QRect mapRect = sceneRect(home).intersected(image.rect());
            QVERIFY(count(image, mapRect, isTilePixel) > mapRect.width() * mapRect.height() / 2);
        } else if (screen == QLatin1String("filter")) {
            QVERIFY(e2e::clickItem(shown(QStringLiteral("categoryFilterButton"))));
            QTRY_VERIFY(shown(QStringLiteral("categoryLeftButton")));
            QQuickItem *popup = dialogOf(shown(QStringLiteral("categoryLeftButton")));
            QTRY_VERIFY_WITH_TIMEOUT(popup->opacity() == 1.0 && popup->scale() == 1.0, 5000);
            const QImage image = grab(shot);
            const QRect frame = sceneRect(popup);
            QVERIFY(count(image, frame, isBoxPixel) > 0);
            // Below the list, down to where its last row would lie, only the popup's own row
            // and the map under the popup's dimming show; the Apply button has the accent.
            QQuickItem *left = shown(QStringLiteral("categoryLeftButton"));
            QQuickItem *list = nullptr;
            for (QQuickItem *sibling : left->parentItem()->parentItem()->childItems())
                list = sibling->inherits("QQuickFlickable") ? sibling : list;
            QVERIFY(list);
            const QRect listRect = sceneRect(list);
            const int contentHeight = int(list->property("contentHeight").toDouble());
            QVERIFY(contentHeight > listRect.height());
            QRegion belowTheList(QRect(listRect.left(), listRect.bottom() + 1, listRect.width(), contentHeight));
            belowTheList -= sceneRect(shown(QStringLiteral("categoryApply")));
            QCOMPARE(count(image, belowTheList, isBoxPixel), 0);
        } else if (screen == QLatin1String("location")) {
            go(QStringLiteral("/myRequests"));
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("requestLocationButton")), 15000);
            QVERIFY(e2e::clickItem(shown(QStringLiteral("requestLocationButton"))));
            QTRY_VERIFY(shown(QStringLiteral("requestLocationMap")));
            QQuickItem *map = shown(QStringLiteral("requestLocationMap"));
            checkDialogMap(shot, dialogOf(map), visibleMap(map));
        } else {
            QVERIFY(DefaultRouter::routerProvider().goNamed(QStringLiteral("addMissionFromHome")));
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("addMissionPickPlace")), 15000);
            QVERIFY(e2e::clickItem(shown(QStringLiteral("addMissionPickPlace"))));
            QTRY_VERIFY(shown(QStringLiteral("searchMapMap")));
            auto *map = qobject_cast<TileMap *>(shown(QStringLiteral("searchMapMap")));
            QVERIFY(map);
            checkDialogMap(shot, dialogOf(map), map);
        }
    }

    // Signed out, a pin's card shows its picture and texts blurred on the card's white. The
    // renderer drew the blur's layer on screen without its see-through parts: dark corners and a
    // grey slab over the texts (the window's own grab draws it right, so the screen is read).
    void signedOutCardIsBlurredOnWhite()
    {
        awaitTask(Locator::instance().get<AuthService>()->closeSession());
        QVERIFY(homeMap(1280));
        MapMarkerLayer *layer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((layer = shown(QStringLiteral("homePageDesktop"))->findChild<MapMarkerLayer *>())
                                     && layer->visibleMarkerCount() > 0,
                                 15000);
        QPointF at;
        QVERIFY(e2e::markerClearOfControls(layer, &at) >= 0);
        QTest::mouseClick(view(), Qt::LeftButton, {}, layer->mapToScene(at).toPoint());
        QQuickItem *button = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((button = e2e::findVisible(layer, QStringLiteral("cardButton"))) != nullptr, 10000);
        QQuickItem *card = button;
        while (card && !card->property("card").toMap().value(QStringLiteral("blurred")).toBool())
            card = card->parentItem();
        QVERIFY2(card, "a blurred card");
        // All of the card above its button.
        const QRect blurred
            = sceneRect(card).adjusted(0, 0, 0, -int(card->height() - button->mapToItem(card, QPointF(0, 0)).y()));
        const QPoint buttonMiddle = e2e::centreOf(button);
        // Beside the picture's icon, if it has one: the picture's light ground.
        const QPoint pictureGround = blurred.topLeft() + QPoint(20, 15);
        QImage image;
        const auto cardOnScreen = [&] {
            image = view()->screen()->grabWindow(view()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QColor b = image.pixelColor(buttonMiddle);
            const QColor p = image.pixelColor(pictureGround);
            return b.red() > 200 && b.blue() < 80 && qMin(p.red(), qMin(p.green(), p.blue())) > 235;
        };
        QTRY_VERIFY_WITH_TIMEOUT(cardOnScreen(), 10000);
        const int darkPixels = count(image, blurred, [](QRgb c) { return qGray(c) < 120; });
        QVERIFY2(
            darkPixels < blurred.width() * blurred.height() / 20,
            qPrintable(QStringLiteral("%1 dark pixels of %2").arg(darkPixels).arg(blurred.width() * blurred.height())));
        for (const QPoint corner : {blurred.topLeft() + QPoint(3, 3), blurred.topRight() + QPoint(-3, 3)})
            QVERIFY2(qGray(image.pixel(corner)) > 230, qPrintable(QColor(image.pixel(corner)).name()));
    }

    // Signed out (the mission pins pulse), the window moved and resized after the home map's first
    // load: every pin and cluster is drawn at its place, nothing of the marker layer over the bar
    // or elsewhere, and a real click on a pin opens its card.
    void markersStayInPlaceWhenTheWindowChanges()
    {
        awaitTask(Locator::instance().get<AuthService>()->closeSession());
        const auto reset = qScopeGuard([this] { view()->resize(1280, 800); });
        TileMap *home = homeMap(1280);
        QVERIFY(home);
        MapMarkerLayer *layer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((layer = shown(QStringLiteral("homePageDesktop"))->findChild<MapMarkerLayer *>())
                                     && layer->visibleMarkerCount() > 0,
                                 15000);
        if (MapPopupController *popups = layer->popupController())
            popups->hideAllPopups();
        view()->setPosition(view()->position() + QPoint(30, 20));
        view()->resize(1180, 740);
        QTRY_VERIFY(home->width() < 1200 && layer->width() == home->width() && layer->height() == home->height());
        QTRY_VERIFY_WITH_TIMEOUT(tilesLoaded(home), 15000);
        const QImage drawn = grab(QStringLiteral("moved1180"));
        QRegion boxes;
        for (const auto &m : layer->shownMarkers())
            boxes += layer->mapRectToScene(QRectF(m.anchor - QPointF(40, 72), QSizeF(80, 90))).toAlignedRect();
        for (const auto &c : layer->shownClusters())
            boxes += layer->mapRectToScene(QRectF(c.centre - QPointF(26, 26), QSizeF(52, 52))).toAlignedRect();
        layer->setVisible(false);
        const QImage bare = grab(QStringLiteral("moved1180bare"));
        layer->setVisible(true);
        QCOMPARE(differencesOutside(drawn, bare, boxes), 0);

        QPointF at;
        QVERIFY(e2e::markerClearOfControls(layer, &at) >= 0);
        QTest::mouseClick(view(), Qt::LeftButton, {}, layer->mapToScene(at).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(e2e::findVisible(layer, QStringLiteral("cardButton")), 10000);
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    // The renderer the client picks where no GPU draws, whatever this machine has; no shared
    // OpenGL contexts then, as in the client.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv); // the tray menu is a widget
    MapFramesE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "map_frames_e2e_test.moc"
