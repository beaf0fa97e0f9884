// SPDX-License-Identifier: MIT
// The controller's steps, timers, keys and endings over a real Qt Quick scene.
#include "tour_kit_test.h"

#include "tour_controller.h"
#include "tour_target_registry.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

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
    // Outside the window, and scrolled out of a clipping list.
    scene.addTarget(QStringLiteral("outside"), QRectF(1250, 10, 50, 50));
    auto *list = new QQuickItem(scene.window.contentItem());
    list->setClip(true);
    list->setSize(QSizeF(300, 100));
    QQuickItem *scrolled = scene.addTarget(QStringLiteral("scrolled"), QRectF(0, 0, 50, 50));
    scrolled->setParentItem(list);
    scrolled->setPosition(QPointF(10, 150));
    TourController c;
    scene.attachNow(c,
                    {makeStep(&c, "a"), makeStep(&c, "nowhere"), makeStep(&c, "hidden"), makeStep(&c, "outside"),
                     makeStep(&c, "scrolled"), makeStep(&c, "c", true)});
    c.start();
    QTRY_COMPARE(c.state(), TourController::Showing);
    c.next();
    QCOMPARE(c.currentIndex(), 5);
    c.previous(); // back over the missing ones too
    QCOMPARE(c.currentIndex(), 0);
}

// A page still being laid out when the tour starts: the first card waits for its target
// instead of starting further on, and starts further on once it has waited long enough.
void TourKitTest::firstCardWaitsForItsTarget()
{
    Scene scene;
    QQuickItem *late = scene.addTarget(QStringLiteral("late"), QRectF(10, 10, 50, 50));
    late->setVisible(false);
    scene.addTarget(QStringLiteral("b"), QRectF(100, 10, 50, 50));
    TourController c;
    scene.attachNow(c, {makeStep(&c, "late"), makeStep(&c, "b", true)});
    QTimer::singleShot(250, late, [late] { late->setVisible(true); });
    c.start();
    QTRY_COMPARE(c.state(), TourController::Showing);
    QCOMPARE(c.currentIndex(), 0);

    TourController never;
    scene.attachNow(never, {makeStep(&never, "nowhere"), makeStep(&never, "b", true)});
    never.start();
    QTRY_COMPARE(never.state(), TourController::Showing);
    QCOMPARE(never.currentIndex(), 1);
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
