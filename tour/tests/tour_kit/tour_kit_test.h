// SPDX-License-Identifier: MIT
// The guided tour: card placement and clamps, keys, colours, progress, and the
// controller's steps, timers and endings over a real Qt Quick scene.
#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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
    void onlyAColouredBackdropIsDrawn();

    void startsAfterDelayAndWalksSteps();
    void completeAndSkipAreReportedOnce();
    void missingTargetIsSkipped();
    void firstCardWaitsForItsTarget();
    void aTargetPublishedTwiceFallsBackToTheOneLeft();
    void noStepLeftEndsCompletedOnlyAfterASeenStep();
    void aTargetThatLeavesTheScreenIsPassedOver();
    void autoAdvance();
    void staleCardTimerNeverFires();
    void keyHandlingOnController();
    void realOverlayTakesKeysAndTaps();
};
