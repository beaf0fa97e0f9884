// SPDX-License-Identifier: MIT
// The guided tour: card placement and clamps, keys, colours, progress, and the
// controller's steps, timers and endings over a real Qt Quick scene.
#include "tooltip_layout.h"
#include "tour_controller.h"
#include "tour_target_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)

namespace {

// A window with named target items; the controller's entries are plain items.
struct Scene {
    QQuickWindow window;
    QList<QQuickItem *> targets;
    int entriesMade = 0;

    Scene()
    {
        window.resize(1200, 800);
        window.contentItem()->setSize(QSizeF(1200, 800));
    }
    QQuickItem *addTarget(const QString &key, const QRectF &rect)
    {
        auto *item = new QQuickItem(window.contentItem());
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        TourTargetRegistry::instance()->registerItem(key, item);
        targets << item;
        return item;
    }
    void attach(TourController &c)
    {
        c.setContext(window.contentItem());
        c.setEntryFactory([this](TourController *, TourStep *, const QRectF &) {
            ++entriesMade;
            auto *entry = new QQuickItem(window.contentItem());
            entry->setSize(window.contentItem()->size());
            return entry;
        });
    }
    // Attached with `steps` and no start delay, ready to start.
    void attachNow(TourController &c, const QList<TourStep *> &steps)
    {
        c.setStartDelay(0);
        c.setSteps(steps);
        attach(c);
    }
};

// A QML scene shown in a 900 x 600 window.
struct QmlScene {
    std::unique_ptr<QObject> root;
    QQuickWindow window;

    explicit QmlScene(QQmlComponent &component) : root(component.create()) { window.resize(900, 600); }
    bool show()
    {
        qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

TourStep *makeStep(QObject *owner, const QString &key, bool isLast = false, int duration = 3600000)
{
    auto *s = new TourStep(owner);
    s->targetKey = key;
    s->title = QStringLiteral("Title ") + key;
    s->description = QStringLiteral("About ") + key;
    s->isLast = isLast;
    s->duration = duration;
    return s;
}

} // namespace

class TourKitTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void placementOnTinyScreen();
    void placementKeepsControlsClear_data();
    void placementKeepsControlsClear();
    void realOverlayKeepsTheNamedControlClear();
    void keys_data();
    void keys();
    void coloursAndTexts();
    void highlightShapes();

    void startsAfterDelayAndWalksSteps();
    void completeAndSkipAreReportedOnce();
    void missingTargetIsSkipped();
    void aTargetPublishedTwiceFallsBackToTheOneLeft();
    void noStepLeftEndsCompletedOnlyAfterASeenStep();
    void aTargetThatLeavesTheScreenIsPassedOver();
    void autoAdvance();
    void staleCardTimerNeverFires();
    void keyHandlingOnController();
    void realOverlayTakesKeysAndTaps();
};

void TourKitTest::placement_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QPointF>("arrowPos");
    const QSizeF screen(1000, 700);
    Q_UNUSED(screen);
    // Screen 1000×700 in every row. Arrow x: clamp(cx − left, 20, 260) − 6.
    // clang-format off
    QTest::newRow("auto below") << int(TooltipPosition::Auto) << QRectF(400, 100, 200, 50)
                                << QPointF(360, 166) << int(ArrowDirection::Up) << QPointF(134, -12);
    QTest::newRow("auto above: 195 below, 196 above") << int(TooltipPosition::Auto) << QRectF(400, 196, 200, 309)
                                << QPointF(360, 20) << int(ArrowDirection::Down) << QPointF(134, 180);
    QTest::newRow("auto right: no room above or below") << int(TooltipPosition::Auto) << QRectF(100, 100, 200, 500)
                                << QPointF(316, 260) << int(ArrowDirection::Left) << QPointF(-12, 84);
    QTest::newRow("auto left: 295 to the right") << int(TooltipPosition::Auto) << QRectF(400, 100, 305, 500)
                                << QPointF(104, 260) << int(ArrowDirection::Right) << QPointF(280, 84);
    QTest::newRow("top") << int(TooltipPosition::Top) << QRectF(400, 400, 200, 50)
                         << QPointF(360, 204) << int(ArrowDirection::Down) << QPointF(134, 180);
    QTest::newRow("bottom clamps to the bottom edge") << int(TooltipPosition::Bottom) << QRectF(400, 600, 200, 50)
                         << QPointF(360, 500) << int(ArrowDirection::Up) << QPointF(134, -12);
    QTest::newRow("left clamps to the left edge") << int(TooltipPosition::Left) << QRectF(10, 300, 40, 40)
                         << QPointF(20, 230) << int(ArrowDirection::Right) << QPointF(280, 84);
    QTest::newRow("right clamps to W-300") << int(TooltipPosition::Right) << QRectF(900, 300, 40, 40)
                         << QPointF(700, 230) << int(ArrowDirection::Left) << QPointF(-12, 84);
    QTest::newRow("arrow x clamped to 20 near the left edge") << int(TooltipPosition::Bottom) << QRectF(0, 100, 10, 10)
                         << QPointF(20, 126) << int(ArrowDirection::Up) << QPointF(14, -12);
    QTest::newRow("arrow x clamped to 260 near the right edge") << int(TooltipPosition::Bottom)
                         << QRectF(990, 100, 10, 10) << QPointF(700, 126) << int(ArrowDirection::Up)
                         << QPointF(254, -12);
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
    auto p = TooltipLayout::place(QSizeF(0, 500), QRectF(10, 10, 10, 10), TooltipPosition::Auto);
    QCOMPARE(p.topLeft, QPointF(0, 0));
    QCOMPARE(int(p.arrow), int(ArrowDirection::Up));
    // Narrower than 320: the empty range keeps the card at the margin.
    p = TooltipLayout::place(QSizeF(300, 200), QRectF(100, 50, 20, 20), TooltipPosition::Bottom);
    QCOMPARE(p.topLeft, QPointF(20, 20));
}

void TourKitTest::placementKeepsControlsClear_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<int>("position");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QList<QRectF>>("keepClear");
    QTest::addColumn<double>("cardHeight");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<double>("arrowAlong"); // x for up and down, y for left and right
    const QSizeF wide(1000, 700);
    const QRectF fieldLeft(20, 100, 350, 50);
    const QRectF fieldRight(630, 100, 350, 50);
    // clang-format off
    QTest::newRow("nothing in the way: as placed") << wide << int(TooltipPosition::Auto) << QRectF(400, 300, 200, 50)
        << QList<QRectF>{fieldLeft} << 180.0 << QPointF(360, 366) << int(ArrowDirection::Up) << 134.0;
    // A bar item above the field: the card slides right past the field, its arrow still on the item.
    QTest::newRow("slid past the field") << wide << int(TooltipPosition::Auto) << QRectF(440, 20, 80, 40)
        << QList<QRectF>{fieldLeft} << 180.0 << QPointF(386, 76) << int(ArrowDirection::Up) << 88.0;
    QTest::newRow("mirrored: slid left of the field") << wide << int(TooltipPosition::Auto) << QRectF(480, 20, 80, 40)
        << QList<QRectF>{fieldRight} << 180.0 << QPointF(334, 76) << int(ArrowDirection::Up) << 180.0;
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
    const bool vertical = p.arrow == ArrowDirection::Up || p.arrow == ArrowDirection::Down;
    QCOMPARE(vertical ? p.arrowPos.x() : p.arrowPos.y(), arrowAlong);
}

void TourKitTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("action");
    // clang-format off
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false << int(TourKeyAction::Skip);
    QTest::newRow("Esc on first") << int(Qt::Key_Escape) << true << int(TourKeyAction::Skip);
    QTest::newRow("Return") << int(Qt::Key_Return) << false << int(TourKeyAction::Next);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true << int(TourKeyAction::Next);
    QTest::newRow("Space") << int(Qt::Key_Space) << false << int(TourKeyAction::Next);
    QTest::newRow("Left") << int(Qt::Key_Left) << false << int(TourKeyAction::Previous);
    QTest::newRow("Up") << int(Qt::Key_Up) << false << int(TourKeyAction::Previous);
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
    const QColor nearBlack(0, 0, 0, 221);
    QCOMPARE(TooltipLayout::cardColor(false), QColor(Qt::white));
    QCOMPARE(TooltipLayout::cardColor(true), QColor(0x30, 0x30, 0x30));
    QCOMPARE(TooltipLayout::contrastingTextColor(Qt::white), nearBlack);
    QCOMPARE(TooltipLayout::buttonTextColor(Qt::white), QColor(Qt::white));
    QCOMPARE(TooltipLayout::contrastingTextColor(QColor(0x30, 0x30, 0x30)), QColor(Qt::white));
    QCOMPARE(TooltipLayout::buttonTextColor(QColor(0x30, 0x30, 0x30)), nearBlack);

    QCOMPARE(TooltipLayout::progressText(ProgressIndicatorStyle::Text, 2, 5), QStringLiteral("Step 3 of 5"));
    QCOMPARE(TooltipLayout::progressText(ProgressIndicatorStyle::Fraction, 0, 4), QStringLiteral("1/4"));
    QCOMPARE(TooltipLayout::progressText(ProgressIndicatorStyle::None, 0, 4), QString());

    TourStep step;
    // The app's keys, translated in the current language (here without a catalogue: the key).
    QCOMPARE(step.mainButtonLabel(), qtTrId("next"));
    step.isLast = true;
    QCOMPARE(step.mainButtonLabel(), qtTrId("done"));
    step.buttonLabel = QStringLiteral("Got it");
    QCOMPARE(step.mainButtonLabel(), QStringLiteral("Got it"));

    QCOMPARE(TooltipPosition::toString(TooltipPosition::Auto), QStringLiteral("TooltipPosition.auto"));
    QCOMPARE(StepAnimation::toString(StepAnimation::FadeSlideUp), QStringLiteral("StepAnimation.fadeSlideUp"));
}

void TourKitTest::highlightShapes()
{
    const QRectF r = TooltipLayout::highlightRect(QRectF(100, 100, 40, 20), 8);
    QCOMPARE(r, QRectF(92, 92, 56, 36));
    QCOMPARE(TooltipLayout::highlightPath(r, HighlightShape::Rectangle, 12).boundingRect(), r);
    // A circle's radius is half the larger side.
    const QRectF circle = TooltipLayout::highlightPath(r, HighlightShape::Circle, 12).boundingRect();
    QCOMPARE(circle.width(), 56.0);
    QCOMPARE(circle.height(), 56.0);
    QCOMPARE(circle.center(), r.center());
    QVERIFY(!TooltipLayout::highlightPath(r, HighlightShape::Rounded, 12).contains(r.topLeft() + QPointF(1, 1)));
}

void TourKitTest::startsAfterDelayAndWalksSteps()
{
    Scene scene;
    scene.addTarget(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    scene.addTarget(QStringLiteral("b"), QRectF(100, 10, 50, 50));
    scene.addTarget(QStringLiteral("c"), QRectF(200, 10, 50, 50));
    TourController c;
    c.setSteps({makeStep(&c, "a"), makeStep(&c, "b"), makeStep(&c, "c", true)});
    scene.attach(c);

    QCOMPARE(c.startDelay(), 300);
    c.start();
    QCOMPARE(c.state(), TourController::Waiting);
    QVERIFY(!c.overlayEntry());
    QTRY_COMPARE(c.state(), TourController::Showing);
    QCOMPARE(c.currentIndex(), 0);
    QVERIFY(c.overlayEntry());

    c.previous(); // first step: nothing happens
    QCOMPARE(c.currentIndex(), 0);
    QCOMPARE(scene.entriesMade, 1);

    QQuickItem *first = c.overlayEntry();
    c.next();
    QCOMPARE(c.currentIndex(), 1);
    QVERIFY(c.overlayEntry() != first); // every step gets a fresh card
    c.previous();
    QCOMPARE(c.currentIndex(), 0);
    QCOMPARE(scene.entriesMade, 3);
}

void TourKitTest::completeAndSkipAreReportedOnce()
{
    Scene scene;
    scene.addTarget(QStringLiteral("only"), QRectF(10, 10, 50, 50));
    {
        TourController c;
        scene.attachNow(c, {makeStep(&c, "only", true)});
        QSignalSpy completed(&c, &TourController::completed);
        QSignalSpy skipped(&c, &TourController::skipped);
        c.start();
        QTRY_COMPARE(c.state(), TourController::Showing);
        c.next();
        QCOMPARE(completed.count(), 1);
        QCOMPARE(skipped.count(), 0);
        QVERIFY(!c.overlayEntry());
        c.next();
        c.skip();
        QCOMPARE(completed.count(), 1);
        QCOMPARE(skipped.count(), 0);
    }
    {
        TourController c;
        scene.attachNow(c, {makeStep(&c, "only"), makeStep(&c, "only", true)});
        QSignalSpy completed(&c, &TourController::completed);
        QSignalSpy skipped(&c, &TourController::skipped);
        c.start();
        QTRY_COMPARE(c.state(), TourController::Showing);
        c.skip();
        QCOMPARE(skipped.count(), 1);
        QCOMPARE(completed.count(), 0);
        QVERIFY(!c.overlayEntry());
        QCOMPARE(c.state(), TourController::Finished);
    }
}

void TourKitTest::missingTargetIsSkipped()
{
    Scene scene;
    scene.addTarget(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    QQuickItem *hidden = scene.addTarget(QStringLiteral("hidden"), QRectF(100, 10, 50, 50));
    hidden->setVisible(false);
    scene.addTarget(QStringLiteral("c"), QRectF(200, 10, 50, 50));
    TourController c;
    scene.attachNow(c, {makeStep(&c, "a"), makeStep(&c, "nowhere"), makeStep(&c, "hidden"), makeStep(&c, "c", true)});
    c.start();
    QTRY_COMPARE(c.state(), TourController::Showing);
    c.next();
    QCOMPARE(c.currentIndex(), 3);
    c.previous(); // back over the missing ones too
    QCOMPARE(c.currentIndex(), 0);
}

// A page built anew publishes its items over those of the page it replaces; whichever goes
// first, the key keeps naming the item that is left.
void TourKitTest::aTargetPublishedTwiceFallsBackToTheOneLeft()
{
    TourTargetRegistry *registry = TourTargetRegistry::instance();
    const QString key = QStringLiteral("published_twice");
    QQuickItem shown;
    QQuickItem replacing;
    registry->registerItem(key, &shown);
    registry->registerItem(key, &replacing);
    QCOMPARE(registry->item(key), &replacing);
    registry->unregisterItem(key, &replacing);
    QCOMPARE(registry->item(key), &shown);
    auto *gone = new QQuickItem;
    registry->registerItem(key, gone);
    delete gone;
    QCOMPARE(registry->item(key), &shown);
    registry->registerItem(key, &replacing);
    registry->unregisterItem(key, &shown);
    QCOMPARE(registry->item(key), &replacing);
    registry->unregisterItem(key, &replacing);
    QVERIFY(!registry->item(key));
}

void TourKitTest::noStepLeftEndsCompletedOnlyAfterASeenStep()
{
    Scene scene;
    scene.addTarget(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    {
        TourController c;
        scene.attachNow(c, {makeStep(&c, "a"), makeStep(&c, "nowhere", true)});
        QSignalSpy completed(&c, &TourController::completed);
        QSignalSpy skipped(&c, &TourController::skipped);
        c.start();
        QTRY_COMPARE(c.state(), TourController::Showing);
        c.next();
        QCOMPARE(c.state(), TourController::Finished);
        QVERIFY(!c.overlayEntry());
        // A step was seen: the tour counts as completed, so it is not offered forever.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(skipped.count(), 0);
    }
    {
        TourController c;
        scene.attachNow(c, {makeStep(&c, "nowhere"), makeStep(&c, "gone", true)});
        QSignalSpy completed(&c, &TourController::completed);
        QSignalSpy skipped(&c, &TourController::skipped);
        c.start();
        QTRY_COMPARE(c.state(), TourController::Finished);
        QCOMPARE(scene.entriesMade, 1); // only the first tour's card
        // Nothing was shown: no report, the owner may offer it again later.
        QCOMPARE(completed.count() + skipped.count(), 0);
    }
}

void TourKitTest::aTargetThatLeavesTheScreenIsPassedOver()
{
    // The page under a card is left (its target hidden, then destroyed): no card stays
    // pointing at nothing.
    Scene scene;
    QQuickItem *a = scene.addTarget(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    QQuickItem *b = scene.addTarget(QStringLiteral("b"), QRectF(100, 10, 50, 50));
    TourController c;
    scene.attachNow(c, {makeStep(&c, "a"), makeStep(&c, "b", true)});
    QSignalSpy completed(&c, &TourController::completed);
    c.start();
    QTRY_COMPARE(c.state(), TourController::Showing);
    QCOMPARE(c.currentIndex(), 0);

    // Hidden and shown again in one turn (a page rebuilt in place): the card stays.
    a->setVisible(false);
    a->setVisible(true);
    QCoreApplication::processEvents();
    QCOMPARE(c.currentIndex(), 0);
    QCOMPARE(scene.entriesMade, 1);

    a->setVisible(false);
    QTRY_COMPARE(c.currentIndex(), 1);
    QCOMPARE(scene.entriesMade, 2);
    delete b;
    QTRY_COMPARE(c.state(), TourController::Finished);
    QVERIFY(!c.overlayEntry());
    QCOMPARE(completed.count(), 1);
}

void TourKitTest::autoAdvance()
{
    Scene scene;
    scene.addTarget(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    scene.addTarget(QStringLiteral("b"), QRectF(100, 10, 50, 50));
    {
        TourController c;
        scene.attachNow(c, {makeStep(&c, "a", false, 30), makeStep(&c, "b", true, 30)});
        QSignalSpy completed(&c, &TourController::completed);
        c.start();
        QTRY_COMPARE(c.currentIndex(), 1);
        QCOMPARE(c.state(), TourController::Showing);
        // The closing step waits for the user, whatever its duration.
        QVERIFY(!c.autoAdvancePending());
        QVERIFY(!completed.wait(300));
    }
    {
        // The tour's last step when it is not marked last completes by itself.
        TourController c;
        scene.attachNow(c, {makeStep(&c, "a", false, 30)});
        QSignalSpy completed(&c, &TourController::completed);
        c.start();
        QVERIFY(completed.wait(5000));
        QCOMPARE(completed.count(), 1);
    }
}

void TourKitTest::staleCardTimerNeverFires()
{
    Scene scene;
    scene.addTarget(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    scene.addTarget(QStringLiteral("b"), QRectF(100, 10, 50, 50));
    TourController c;
    scene.attachNow(c, {makeStep(&c, "a", false, 60), makeStep(&c, "b", true)});
    QSignalSpy completed(&c, &TourController::completed);
    QSignalSpy index(&c, &TourController::currentIndexChanged);
    c.start();
    QTRY_COMPARE(c.state(), TourController::Showing);
    c.next(); // the user moves on before step 0's timer runs out
    QCOMPARE(c.currentIndex(), 1);
    QVERIFY(!completed.wait(400)); // step 0's timer would have called next() here
    QCOMPARE(c.currentIndex(), 1);
    QCOMPARE(c.state(), TourController::Showing);

    // Skipping while a timer runs leaves nothing behind either.
    TourController d;
    scene.attachNow(d, {makeStep(&d, "a", false, 60), makeStep(&d, "b", true)});
    QSignalSpy dIndex(&d, &TourController::currentIndexChanged);
    d.start();
    QTRY_COMPARE(d.state(), TourController::Showing);
    d.skip();
    QVERIFY(!dIndex.wait(300));
    QCOMPARE(d.currentIndex(), 0);
}

void TourKitTest::keyHandlingOnController()
{
    Scene scene;
    scene.addTarget(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    scene.addTarget(QStringLiteral("b"), QRectF(100, 10, 50, 50));
    scene.addTarget(QStringLiteral("c"), QRectF(200, 10, 50, 50));
    TourController c;
    scene.attachNow(c, {makeStep(&c, "a"), makeStep(&c, "b"), makeStep(&c, "c", true)});
    QSignalSpy skipped(&c, &TourController::skipped);
    c.start();
    QTRY_COMPARE(c.state(), TourController::Showing);
    QVERIFY(c.handleKey(Qt::Key_Left)); // consumed on the first step, no move
    QCOMPARE(c.currentIndex(), 0);
    QVERIFY(!c.handleKey(Qt::Key_A));
    QVERIFY(c.handleKey(Qt::Key_Space));
    QCOMPARE(c.currentIndex(), 1);
    QVERIFY(c.handleKey(Qt::Key_Return));
    QCOMPARE(c.currentIndex(), 2);
    QVERIFY(c.handleKey(Qt::Key_Up));
    QCOMPARE(c.currentIndex(), 1);
    QVERIFY(c.handleKey(Qt::Key_Escape));
    QCOMPARE(skipped.count(), 1);
    QVERIFY(!c.handleKey(Qt::Key_Return)); // finished: keys pass on
}

void TourKitTest::realOverlayTakesKeysAndTaps()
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
            Rectangle { x: 300; y: 40; width: 120; height: 40; TourTarget.key: "quick_one" }
            Rectangle { x: 600; y: 400; width: 120; height: 40; TourTarget.key: "quick_two" }
            TourController {
                id: tour
                context: parent
                startDelay: 0
                TourStep { targetKey: "quick_one"; title: "One"; description: "First" }
                TourStep { targetKey: "quick_two"; title: "Two"; description: "Second"; isLast: true }
            }
        })",
                      QUrl(QStringLiteral("qrc:/tour_scene.qml")));
    QmlScene scene(component);
    QVERIFY2(scene.root, qPrintable(component.errorString()));
    QVERIFY(scene.show());
    QQuickWindow &window = scene.window;
    const std::unique_ptr<QObject> &root = scene.root;

    auto *tour = root->property("tour").value<TourController *>();
    QSignalSpy skipped(tour, &TourController::skipped);
    tour->start();
    QTRY_VERIFY(tour->overlayEntry());
    QQuickItem *entry = tour->overlayEntry();
    QCOMPARE(entry->parentItem(), window.contentItem());
    QTRY_VERIFY(entry->hasActiveFocus());

    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(tour->currentIndex(), 1);
    QTRY_VERIFY(tour->overlayEntry() && tour->overlayEntry()->hasActiveFocus());

    // A tap outside the card skips the tour.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 590));
    QCOMPARE(skipped.count(), 1);
    QVERIFY(!tour->overlayEntry());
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

    const QRectF target(300, 20, 120, 40);
    const QRectF field(20, 100, 350, 50);
    const TooltipPlacement plain = TooltipLayout::place(QSizeF(900, 600), target, TooltipPosition::Auto);
    QVERIFY(
        QRectF(plain.topLeft, QSizeF(TooltipLayout::cardWidth, TooltipLayout::assumedCardHeight)).intersects(field));

    auto *tour = root->property("tour").value<TourController *>();
    tour->start();
    QTRY_VERIFY(tour->overlayEntry());
    auto *card = tour->overlayEntry()->findChild<QQuickItem *>(QStringLiteral("tourCard"));
    QVERIFY(card);
    QTRY_VERIFY(card->height() > 0);
    const QRectF shown(card->x(), card->y(), card->width(), card->height());
    QVERIFY2(!shown.intersects(field) && !shown.intersects(target), qPrintable(QDebug::toString(shown)));
    tour->skip();
}

QTEST_MAIN(TourKitTest)
#include "tour_kit_test.moc"
