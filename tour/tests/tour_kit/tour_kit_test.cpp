// SPDX-License-Identifier: MIT
// Card placement and clamps, keys, colours and highlight shapes.
#include "tour_kit_test.h"

#include "spotlight.h"
#include "tooltip_layout.h"
#include "tour_controller.h"
#include "tour_target_registry.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Checks the layout helpers against positions, colours and paths worked out by hand, then loads
// two QML scenes in a real window to check what is drawn. Each table test pairs a _data method
// with a method of the same name that Qt Test runs once per row, so the column names must match
// the QFETCH names. The scene tests go through QmlScene and wait for frames or for the card before
// they measure. The plugin imports link the QML modules into the test program, so that the engine
// can resolve the scenes' imports.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)

void TourKitTest::placement_data()
{
    // The expected numbers follow from a card 280 wide and 180 high, a gap of 16 to the target and
    // a margin of 20 to the screen's edges. On this screen the card's left edge therefore stays
    // within 20 to 700 and its top within 20 to 500.
    QTest::addColumn<int>("position");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<int>("arrow");
    // Relative to the card's top left: −12 lies outside its top or left edge, 180 and 280 on its
    // bottom and right edges.
    QTest::addColumn<QPointF>("arrowPos");
    // Kept for the reader only: placement() builds its own 1000×700, and the two must agree for
    // the rows to hold.
    const QSizeF screen(1000, 700);
    Q_UNUSED(screen);
    // Screen 1000×700 in every row. Arrow x: clamp(cx − left, 20, 260) − 6.
    // clang-format off
    QTest::newRow("auto below") << int(TooltipPosition::Auto) << QRectF(400, 100, 200, 50)
                                << QPointF(360, 166) << int(ArrowDirection::Up) << QPointF(134, -12);
    // The target spans y 196 to 505. Below it 700 − 505 = 195 is one short of the 180 + 16 needed,
    // while 196 above just suffices; the card's top, 196 − 16 − 180 = 0, is then clamped to 20.
    QTest::newRow("auto above: 195 below, 196 above") << int(TooltipPosition::Auto) << QRectF(400, 196, 200, 309)
                                << QPointF(360, 20) << int(ArrowDirection::Down) << QPointF(134, 180);
    // Only 100 is free above and below. The card starts at 300 + 16 = 316 and is centred on y 350,
    // so its top is 350 − 90 = 260 and the arrow sits at 90 − 6 = 84.
    QTest::newRow("auto right: no room above or below") << int(TooltipPosition::Auto) << QRectF(100, 100, 200, 500)
                                << QPointF(316, 260) << int(ArrowDirection::Left) << QPointF(-12, 84);
    // The right side needs 280 + 16 = 296 and has 1000 − 705 = 295, so the card goes left, to 400
    // − 16 − 280 = 104.
    QTest::newRow("auto left: 295 to the right") << int(TooltipPosition::Auto) << QRectF(400, 100, 305, 500)
                                << QPointF(104, 260) << int(ArrowDirection::Right) << QPointF(280, 84);
    // Top is 400 − 16 − 180 = 204, left is 500 − 140 = 360.
    QTest::newRow("top") << int(TooltipPosition::Top) << QRectF(400, 400, 200, 50)
                         << QPointF(360, 204) << int(ArrowDirection::Down) << QPointF(134, 180);
    // 650 + 16 = 666 is clamped to 700 − 180 − 20 = 500, although the card then covers the target:
    // place() puts the margin first.
    QTest::newRow("bottom clamps to the bottom edge") << int(TooltipPosition::Bottom) << QRectF(400, 600, 200, 50)
                         << QPointF(360, 500) << int(ArrowDirection::Up) << QPointF(134, -12);
    // 10 − 16 − 280 = −286 is clamped to 20.
    QTest::newRow("left clamps to the left edge") << int(TooltipPosition::Left) << QRectF(10, 300, 40, 40)
                         << QPointF(20, 230) << int(ArrowDirection::Right) << QPointF(280, 84);
    QTest::newRow("right clamps to W-300") << int(TooltipPosition::Right) << QRectF(900, 300, 40, 40)
                         << QPointF(700, 230) << int(ArrowDirection::Left) << QPointF(-12, 84);
    // The target's centre, x 5, is 15 left of the clamped card, so the arrow offset becomes 20 and
    // its position 20 − 6 = 14.
    QTest::newRow("arrow x clamped to 20 near the left edge") << int(TooltipPosition::Bottom) << QRectF(0, 100, 10, 10)
                         << QPointF(20, 126) << int(ArrowDirection::Up) << QPointF(14, -12);
    // The centre lies 995 − 700 = 295 into the card, more than 260, which gives 260 − 6 = 254.
    QTest::newRow("arrow x clamped to 260 near the right edge") << int(TooltipPosition::Bottom)
                         << QRectF(990, 100, 10, 10) << QPointF(700, 126) << int(ArrowDirection::Up)
                         << QPointF(254, -12);
    // Vertical offsets have a larger minimum than horizontal ones: 5 − 20 = −15 becomes 30, less 6
    // is 24.
    QTest::newRow("arrow y clamped to 30 near the top") << int(TooltipPosition::Right) << QRectF(100, 0, 10, 10)
                         << QPointF(126, 20) << int(ArrowDirection::Left) << QPointF(-12, 24);
    QTest::newRow("top clamps to 20") << int(TooltipPosition::Top) << QRectF(400, 50, 200, 50)
                         << QPointF(360, 20) << int(ArrowDirection::Down) << QPointF(134, 180);
    // clang-format on
}

void TourKitTest::placement()
{
    QFETCH(int, position);
    QFETCH(QRectF, target);
    QFETCH(QPointF, topLeft);
    QFETCH(int, arrow);
    QFETCH(QPointF, arrowPos);
    const auto p = TooltipLayout::place(QSizeF(1000, 700), target, TooltipPosition::Value(position));
    QCOMPARE(p.topLeft, topLeft);
    QCOMPARE(int(p.arrow), arrow);
    QCOMPARE(p.arrowPos, arrowPos);
}

void TourKitTest::placementOnTinyScreen()
{
    // A screen without width gives the origin and an upward arrow, not the margin.
    auto p = TooltipLayout::place(QSizeF(0, 500), QRectF(10, 10, 10, 10), TooltipPosition::Auto);
    QCOMPARE(p.topLeft, QPointF(0, 0));
    QCOMPARE(int(p.arrow), int(ArrowDirection::Up));
    // Narrower than 320: the empty range keeps the card at the margin.
    p = TooltipLayout::place(QSizeF(300, 200), QRectF(100, 50, 20, 20), TooltipPosition::Bottom);
    // Both ranges are empty: the highest left is 300 − 280 − 20 = 0 and the highest top 200 − 180
    // − 20 = 0, each below the margin.
    QCOMPARE(p.topLeft, QPointF(20, 20));
}

void TourKitTest::placementKeepsControlsClear_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<int>("position");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QList<QRectF>>("keepClear");
    // The card's actual height, which can differ from the assumed 180: at 230, above a target at y
    // 400, the top is 400 − 16 − 230 = 154.
    QTest::addColumn<double>("cardHeight");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<double>("arrowAlong"); // x for up and down, y for left and right
    const QSizeF wide(1000, 700);
    // The fields mirror each other about x 500, spanning 20 to 370 and 630 to 980. The mirrored
    // rows flip their targets the same way, so a change to one row of a pair needs its counterpart
    // in the other.
    const QRectF fieldLeft(20, 100, 350, 50);
    const QRectF fieldRight(630, 100, 350, 50);
    // clang-format off
    QTest::newRow("nothing in the way: as placed") << wide << int(TooltipPosition::Auto) << QRectF(400, 300, 200, 50)
        << QList<QRectF>{fieldLeft} << 180.0 << QPointF(360, 366) << int(ArrowDirection::Up) << 134.0;
    // A bar item above the field: the card slides right past the field, its arrow still on the item.
    QTest::newRow("slid past the field") << wide << int(TooltipPosition::Auto) << QRectF(440, 20, 80, 40)
        << QList<QRectF>{fieldLeft} << 180.0 << QPointF(386, 76) << int(ArrowDirection::Up) << 88.0;
    // Centred on x 520 the card would span 380 to 660 and reach the field at 630. It ends at 630 −
    // 16 = 614 instead, so it starts at 334, with the arrow at 520 − 334 − 6 = 180.
    QTest::newRow("mirrored: slid left of the field") << wide << int(TooltipPosition::Auto) << QRectF(480, 20, 80, 40)
        << QList<QRectF>{fieldRight} << 180.0 << QPointF(334, 76) << int(ArrowDirection::Up) << 180.0;
    // A bar item above the field, too far in to slide past it: beside the item, its arrow on
    // it, rather than below the field, far from it.
    QTest::newRow("no slide past the field: beside the item") << wide << int(TooltipPosition::Auto)
        << QRectF(250, 22, 140, 44) << QList<QRectF>{fieldLeft} << 180.0 << QPointF(406, 20)
        << int(ArrowDirection::Left) << 24.0;
    // Sliding to x 334 would need an arrow offset of 680 − 334 = 346, beyond the limit of 260.
    // Beside the item the card starts at 610 − 16 − 280 = 314.
    QTest::newRow("mirrored: beside the item") << wide << int(TooltipPosition::Auto)
        << QRectF(610, 22, 140, 44) << QList<QRectF>{fieldRight} << 180.0 << QPointF(314, 20)
        << int(ArrowDirection::Right) << 24.0;
    // A field too wide to slide past with the arrow on the item: below the field.
    QTest::newRow("no slide reaches: moved past") << wide << int(TooltipPosition::Bottom) << QRectF(100, 300, 80, 40)
        << QList<QRectF>{QRectF(20, 356, 600, 50)} << 180.0 << QPointF(20, 422) << int(ArrowDirection::Up) << 114.0;
    // No room below the field either: the next side, above.
    QTest::newRow("nothing on its side: above") << wide << int(TooltipPosition::Bottom) << QRectF(100, 440, 80, 40)
        << QList<QRectF>{QRectF(20, 496, 600, 50)} << 180.0 << QPointF(20, 244) << int(ArrowDirection::Down) << 114.0;
    // Right of the field on a phone-wide window the clamp pulls the card onto the field: below it.
    QTest::newRow("clamped onto its own target: below") << QSizeF(400, 700) << int(TooltipPosition::Right)
        << QRectF(36, 136, 350, 50) << QList<QRectF>{} << 180.0 << QPointF(71, 202) << int(ArrowDirection::Up) << 134.0;
    // Taller than the 180 it is placed by, above the target it would reach into it: raised.
    QTest::newRow("a tall card above: raised off the target") << wide << int(TooltipPosition::Top)
        << QRectF(400, 400, 200, 50) << QList<QRectF>{} << 230.0 << QPointF(360, 154) << int(ArrowDirection::Down) << 134.0;
    // The whole map as target: covered anyway, but not the field, where the card would go.
    QTest::newRow("a target no card misses: the field is") << wide << int(TooltipPosition::Auto)
        << QRectF(0, 0, 1000, 700) << QList<QRectF>{QRectF(20, 300, 350, 50)} << 180.0 << QPointF(360, 500)
        << int(ArrowDirection::Up) << 134.0;
    // With no free spot left the result equals that of the "auto below" row in placement_data().
    QTest::newRow("everything in the way: as placed") << wide << int(TooltipPosition::Auto) << QRectF(400, 100, 200, 50)
        << QList<QRectF>{QRectF(0, 0, 1000, 700)} << 180.0 << QPointF(360, 166) << int(ArrowDirection::Up) << 134.0;
    // clang-format on
}

void TourKitTest::placementKeepsControlsClear()
{
    QFETCH(QSizeF, screen);
    QFETCH(int, position);
    QFETCH(QRectF, target);
    QFETCH(QList<QRectF>, keepClear);
    QFETCH(double, cardHeight);
    QFETCH(QPointF, topLeft);
    QFETCH(int, arrow);
    QFETCH(double, arrowAlong);
    const auto p = TooltipLayout::placeClear(screen, target, TooltipPosition::Value(position), keepClear, cardHeight);
    QCOMPARE(p.topLeft, topLeft);
    QCOMPARE(int(p.arrow), arrow);
    // Only the coordinate along the card's edge is compared; the one across it is left to
    // placement().
    const bool vertical = p.arrow == ArrowDirection::Up || p.arrow == ArrowDirection::Down;
    QCOMPARE(vertical ? p.arrowPos.x() : p.arrowPos.y(), arrowAlong);
}

void TourKitTest::keys_data()
{
    QTest::addColumn<int>("key");
    // Whether the tour is on its first step, where there is nothing to go back to.
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("action");
    // clang-format off
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false << int(TourKeyAction::Skip);
    // The first step changes nothing for Esc; among these rows it matters just for Left and Up.
    QTest::newRow("Esc on first") << int(Qt::Key_Escape) << true << int(TourKeyAction::Skip);
    QTest::newRow("Return") << int(Qt::Key_Return) << false << int(TourKeyAction::Next);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true << int(TourKeyAction::Next);
    QTest::newRow("Space") << int(Qt::Key_Space) << false << int(TourKeyAction::Next);
    QTest::newRow("Left") << int(Qt::Key_Left) << false << int(TourKeyAction::Previous);
    QTest::newRow("Up") << int(Qt::Key_Up) << false << int(TourKeyAction::Previous);
    // Consume differs from Ignore in that the key is used up without a move, while an ignored key
    // passes on.
    QTest::newRow("Left on first: consumed only") << int(Qt::Key_Left) << true << int(TourKeyAction::Consume);
    QTest::newRow("Up on first: consumed only") << int(Qt::Key_Up) << true << int(TourKeyAction::Consume);
    QTest::newRow("Right passes on") << int(Qt::Key_Right) << false << int(TourKeyAction::Ignore);
    QTest::newRow("Tab passes on") << int(Qt::Key_Tab) << false << int(TourKeyAction::Ignore);
    // clang-format on
}

void TourKitTest::keys()
{
    QFETCH(int, key);
    QFETCH(bool, first);
    QFETCH(int, action);
    QCOMPARE(int(TooltipLayout::keyAction(key, first)), action);
}

void TourKitTest::coloursAndTexts()
{
    // Black at an alpha of 221 out of 255, so a comparison with opaque black would fail.
    const QColor nearBlack(0, 0, 0, 221);
    QCOMPARE(TooltipLayout::cardColor(false), QColor(Qt::white));
    QCOMPARE(TooltipLayout::cardColor(true), QColor(0x30, 0x30, 0x30));
    QCOMPARE(TooltipLayout::contrastingTextColor(Qt::white), nearBlack);
    // The two helpers give opposite answers for the same card colour: on white, near-black text
    // but white button text, and on dark grey the reverse.
    QCOMPARE(TooltipLayout::buttonTextColor(Qt::white), QColor(Qt::white));
    QCOMPARE(TooltipLayout::contrastingTextColor(QColor(0x30, 0x30, 0x30)), QColor(Qt::white));
    QCOMPARE(TooltipLayout::buttonTextColor(QColor(0x30, 0x30, 0x30)), nearBlack);

    // The index counts from 0 and the text from 1, so index 2 of 5 reads as step 3.
    QCOMPARE(TooltipLayout::progressText(ProgressIndicatorStyle::Text, 2, 5), QStringLiteral("Step 3 of 5"));
    QCOMPARE(TooltipLayout::progressText(ProgressIndicatorStyle::Fraction, 0, 4), QStringLiteral("1/4"));
    QCOMPARE(TooltipLayout::progressText(ProgressIndicatorStyle::None, 0, 4), QString());

    TourStep step;
    // The app's keys, translated in the current language (here without a catalogue: the key).
    QCOMPARE(step.mainButtonLabel(), qtTrId("next"));
    step.isLast = true;
    QCOMPARE(step.mainButtonLabel(), qtTrId("done"));
    // isLast is still true here, which shows that an own label also wins over the closing step's
    // default.
    step.buttonLabel = QStringLiteral("Got it");
    QCOMPARE(step.mainButtonLabel(), QStringLiteral("Got it"));

    QCOMPARE(TooltipPosition::toString(TooltipPosition::Auto), QStringLiteral("TooltipPosition.auto"));
    // Just the first letter changes case; the capitals inside the name stay.
    QCOMPARE(StepAnimation::toString(StepAnimation::FadeSlideUp), QStringLiteral("StepAnimation.fadeSlideUp"));
}

void TourKitTest::highlightShapes()
{
    const QRectF r = TooltipLayout::highlightRect(QRectF(100, 100, 40, 20), 8);
    // The padding of 8 is added on each side: 100 − 8 = 92, 40 + 16 = 56, 20 + 16 = 36.
    QCOMPARE(r, QRectF(92, 92, 56, 36));
    QCOMPARE(TooltipLayout::highlightPath(r, HighlightShape::Rectangle, 12).boundingRect(), r);
    // A circle's radius is half the larger side.
    const QRectF circle = TooltipLayout::highlightPath(r, HighlightShape::Circle, 12).boundingRect();
    // The larger side is 56, so the radius is 28 and the circle reaches 10 beyond the 36 high box
    // above and below.
    QCOMPARE(circle.width(), 56.0);
    QCOMPARE(circle.height(), 56.0);
    QCOMPARE(circle.center(), r.center());
    // The corner's arc has its centre 12 in from both sides. The point 1 in from both is √(11² +
    // 11²) ≈ 15.6 away from it, more than the radius of 12, and so outside.
    QVERIFY(!TooltipLayout::highlightPath(r, HighlightShape::Rounded, 12).contains(r.topLeft() + QPointF(1, 1)));
}

// The backdrop draws the colour with the highlight cut out; a transparent one (the client's) paints
// nothing until it is first coloured, and leaves the page as it is, also after it was coloured.
void TourKitTest::onlyAColouredBackdropIsDrawn()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Tasklora.Tour
        Rectangle {
            width: 900; height: 600; color: "#ffffff"
            property alias spotlight: spotlight
            Spotlight { id: spotlight; anchors.fill: parent; targetRect: Qt.rect(100, 100, 40, 20); padding: 8
                        shape: HighlightShape.Rectangle }
        })",
                      QUrl(QStringLiteral("qrc:/tour_backdrop_scene.qml")));
    QmlScene scene(component);
    QVERIFY2(scene.root, qPrintable(component.errorString()));
    QVERIFY(scene.show());
    auto *spotlight = scene.root->property("spotlight").value<Spotlight *>();
    QVERIFY(spotlight);
    const auto frame = [&] {
        // The spy must exist before the update is requested, or the swap could be missed. A
        // timeout gives a null image, whose pixels match no valid colour, so the comparisons below
        // fail.
        QSignalSpy swapped(&scene.window, &QQuickWindow::frameSwapped);
        scene.window.update();
        return swapped.wait(5000) ? scene.window.grabWindow() : QImage();
    };
    const QColor page(Qt::white);

    QImage shown = frame();
    QCOMPARE(shown.pixelColor(10, 10), page);
    // Has to be checked before the first colour is set, since painting raises the count.
    QCOMPARE(spotlight->paintCount(), 0);

    spotlight->setOverlayColor(QColor(0, 0, 0, 255));
    shown = frame();
    // An opaque overlay lets the pixel be compared exactly; a translucent one would mix with the
    // page.
    QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(110, 105), page); // inside the highlight (92, 92, 56 x 36)
    QVERIFY(spotlight->paintCount() > 0);

    // The black painted before must disappear again, so the picture is checked here rather than
    // the count.
    spotlight->setOverlayColor(Qt::transparent);
    shown = frame();
    QCOMPARE(shown.pixelColor(10, 10), page);
}

// The step names a control to keep clear, published from QML; the controller measures it and the
// card shown in the window leaves it (and its own target) uncovered, where the plain placement
// would cover it.
void TourKitTest::realOverlayKeepsTheNamedControlClear()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Tasklora.Tour
        Item {
            width: 900; height: 600
            property alias tour: tour
            Rectangle { x: 300; y: 20; width: 120; height: 40; TourTarget.key: "clear_item" }
            // Named through the QML singleton, as pages publish their anchors.
            Rectangle { id: field; x: 20; y: 100; width: 350; height: 50 }
            Component.onCompleted: TourTargetRegistry.registerItem("clear_field", field)
            TourController {
                id: tour
                context: parent
                startDelay: 0
                TourStep { targetKey: "clear_item"; title: "Item"; description: "Beside the field"; isLast: true
                           keepClearKeys: ["clear_field"] }
            }
        })",
                      QUrl(QStringLiteral("qrc:/tour_clear_scene.qml")));
    QmlScene scene(component);
    QVERIFY2(scene.root, qPrintable(component.errorString()));
    QVERIFY(scene.show());
    QQuickWindow &window = scene.window;
    const std::unique_ptr<QObject> &root = scene.root;

    // Copies of the rectangles in the scene above; change both together.
    const QRectF target(300, 20, 120, 40);
    const QRectF field(20, 100, 350, 50);
    const TooltipPlacement plain = TooltipLayout::place(QSizeF(900, 600), target, TooltipPosition::Auto);
    // Makes sure the scene poses the problem at all: the plain card would span x 220 to 500 and y
    // 76 to 256, over the field's 20 to 370 and 100 to 150.
    QVERIFY(
        QRectF(plain.topLeft, QSizeF(TooltipLayout::cardWidth, TooltipLayout::assumedCardHeight)).intersects(field));

    auto *tour = root->property("tour").value<TourController *>();
    tour->start();
    QTRY_VERIFY(tour->overlayEntry());
    auto *card = tour->overlayEntry()->findChild<QQuickItem *>(QStringLiteral("tourCard"));
    QVERIFY(card);
    // A card without height intersects nothing, so measuring too early would let the check below
    // pass without meaning.
    QTRY_VERIFY(card->height() > 0);
    // The card's position is relative to its parent, so comparing it with window coordinates
    // relies on that parent starting at the window's origin.
    const QRectF shown(card->x(), card->y(), card->width(), card->height());
    QVERIFY2(!shown.intersects(field) && !shown.intersects(target), qPrintable(QDebug::toString(shown)));
    tour->skip();
}
// Provides main() for the whole class, so the methods defined in the controller test run from here
// as well.
QTEST_MAIN(TourKitTest)
#include "moc_tour_kit_test.cpp"
