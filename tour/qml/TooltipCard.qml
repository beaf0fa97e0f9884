// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs a step and a controller)
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Tasklora.Shared
import Tasklora.Tour

// The card beside a tour target: title, close button, description, progress,
// Back and the main button, with an arrow towards the target. Placed by
// TooltipLayout from the target rectangle and the current screen size.
Item {
    id: root

    required property TourStep step
    required property rect targetRect
    property var keepClearRects: []
    required property int currentIndex
    required property int totalSteps
    property int animationDuration: 400

    signal nextRequested()
    signal previousRequested()
    signal skipRequested()

    readonly property var placement: TooltipLayout.placement(parent ? parent.width : 0, parent ? parent.height : 0,
                                                             targetRect, step.position, keepClearRects,
                                                             card.implicitHeight)
    readonly property color cardColor: TooltipLayout.cardColorFor(Theme.dark)
    readonly property color textColor: TooltipLayout.textColorOn(cardColor)
    readonly property color buttonLabelColor: TooltipLayout.buttonLabelColorOn(cardColor)

    function withAlpha(c, a) { return Qt.rgba(c.r, c.g, c.b, c.a * a) }

    x: placement.x
    y: placement.y
    width: 280
    height: card.implicitHeight

    // Entry animation: one progress value along two curves.
    property real _p: 0
    property real _elastic: 0
    readonly property int _anim: step.animation
    readonly property bool _slides: _anim <= StepAnimation.FadeSlideRight
    readonly property point _slideFrom: _anim === StepAnimation.FadeSlideUp ? Qt.point(0, 0.3)
                                      : _anim === StepAnimation.FadeSlideDown ? Qt.point(0, -0.3)
                                      : _anim === StepAnimation.FadeSlideLeft ? Qt.point(0.3, 0)
                                      : _anim === StepAnimation.FadeSlideRight ? Qt.point(-0.3, 0) : Qt.point(0, 0)

    opacity: _anim === StepAnimation.None ? 1 : _p
    scale: _anim === StepAnimation.FadeScale || _anim === StepAnimation.FadeBounce ? 0.8 + 0.2 * _elastic : 1
    rotation: _anim === StepAnimation.FadeRotate ? -0.1 * (1 - _p) * 180 / Math.PI : 0
    transform: Translate {
        x: root._slides ? root._slideFrom.x * root.width * (1 - root._p) : 0
        y: root._slides ? root._slideFrom.y * root.height * (1 - root._p) : 0
    }

    ParallelAnimation {
        running: root._anim !== StepAnimation.None
        NumberAnimation {
            target: root; property: "_p"; from: 0; to: 1; duration: root.animationDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1.0, 1.0]
        }
        NumberAnimation {
            target: root; property: "_elastic"; from: 0; to: 1; duration: root.animationDuration
            easing.type: Easing.OutElastic; easing.amplitude: 1.0; easing.period: 0.4
        }
    }

    // The card's shadow, 8 px lower, fading out over 16 px.
    SoftShadow {
        anchors.fill: card
        anchors.topMargin: 8
        anchors.bottomMargin: -8
        glowRadius: 16
        cornerRadius: 16 + glowRadius
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    Rectangle {
        id: shadowSource
        anchors.fill: card
        radius: 16
        color: root.cardColor
    }

    // Arrow towards the target, drawn over the card's edge.
    GuardedShape {
        id: arrow
        readonly property int direction: root.placement.arrow
        width: 12
        height: 12
        x: root.placement.arrowX
        y: direction === ArrowDirection.Down ? card.height : root.placement.arrowY
        antialiasing: true
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: "transparent"
            fillColor: root.cardColor
            PathSvg {
                path: arrow.direction === ArrowDirection.Up ? "M0 12 L6 0 L12 12 Z"
                    : arrow.direction === ArrowDirection.Down ? "M0 0 L6 12 L12 0 Z"
                    : arrow.direction === ArrowDirection.Left ? "M12 0 L0 6 L12 12 Z" : "M0 0 L12 6 L0 12 Z"
            }
        }
    }

    Rectangle {
        id: card
        width: 280
        implicitHeight: content.implicitHeight + 32
        radius: 16
        color: root.cardColor

        // Taps on the card must not reach the skip layer beneath.
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            x: 16
            y: 16
            width: parent.width - 32

            Row {
                width: parent.width
                Text {
                    textFormat: Text.PlainText
                    width: parent.width - close.width
                    text: root.step.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.weight: 700
                    color: root.textColor
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }
                AbstractButton {
                    id: close
                    width: 28
                    height: 28
                    padding: 0
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    // A fixed English text of the card, as "Back".
                    ToolTip.text: "Skip tour"
                    onClicked: root.skipRequested()
                    background: Rectangle {
                        radius: 14
                        color: close.hovered ? root.withAlpha(root.textColor, 0.08) : "transparent"
                        FocusRing { control: close }
                    }
                    Keys.onReturnPressed: close.clicked()
                    Keys.onEnterPressed: close.clicked()
                    contentItem: Icon {
                        name: "close"
                        size: 18
                        color: root.withAlpha(root.textColor, 0.6)
                    }
                }
            }
            Item { width: 1; height: 8 }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: root.step.description
                font.family: Theme.fontFamily
                font.pixelSize: 14
                lineHeight: 1.2
                color: root.withAlpha(root.textColor, 0.8)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Item { width: 1; height: 16 }
            TourProgressIndicator {
                visible: root.step.showProgress
                anchors.horizontalCenter: parent.horizontalCenter
                currentStep: root.currentIndex
                totalSteps: root.totalSteps
                style: root.step.progressStyle
                activeColor: root.textColor
                inactiveColor: root.withAlpha(root.textColor, 0.3)
                dotSize: 8
                spacing: 4
            }
            Item { width: 1; height: 12; visible: root.step.showProgress }
            Item {
                width: parent.width
                height: Math.max(back.implicitHeight, main.implicitHeight)

                AbstractButton {
                    id: back
                    visible: root.step.showBackButton && root.currentIndex > 0
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 8
                    bottomPadding: 8
                    hoverEnabled: true
                    onClicked: root.previousRequested()
                    background: Rectangle {
                        radius: 8
                        color: back.hovered ? root.withAlpha(root.textColor, 0.06) : "transparent"
                        FocusRing { control: back }
                    }
                    Keys.onReturnPressed: back.clicked()
                    Keys.onEnterPressed: back.clicked()
                    contentItem: Row {
                        spacing: 4
                        Icon {
                            name: "arrow_back"
                            size: 14
                            color: root.withAlpha(root.textColor, 0.7)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            text: "Back"
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            color: root.withAlpha(root.textColor, 0.7)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                AbstractButton {
                    id: main
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 20
                    rightPadding: 20
                    topPadding: 10
                    bottomPadding: 10
                    hoverEnabled: true
                    onClicked: root.nextRequested()
                    background: Rectangle {
                        radius: 8
                        color: main.down ? Qt.darker(root.textColor, 1.3) : root.textColor
                        opacity: main.hovered ? 0.9 : 1
                        FocusRing { control: main }
                    }
                    Keys.onReturnPressed: main.clicked()
                    Keys.onEnterPressed: main.clicked()
                    contentItem: Row {
                        spacing: 4
                        Text {
                            textFormat: Text.PlainText
                            text: root.step.mainButtonLabel
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: root.buttonLabelColor
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Icon {
                            visible: !root.step.isLast
                            name: "arrow_forward"
                            size: 14
                            color: root.buttonLabelColor
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
