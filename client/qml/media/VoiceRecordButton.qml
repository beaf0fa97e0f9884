// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Chat
import Tasklora.Media

// The send bar's voice recording: press to record, then stop to send or cancel; greyed out
// with a crossed microphone when this computer cannot record.
Item {
    id: root

    signal recorded(string filePath, int durationMs)
    signal failed(string message)

    readonly property bool recording: recorder.recording
    // The last failure while it still holds (the recorder clears it).
    readonly property string failure: recorder.failure

    implicitWidth: recorder.recording ? recordingRow.implicitWidth : 44
    implicitHeight: 44

    VoiceRecorder {
        id: recorder
        onRecorded: (filePath, durationMs) => root.recorded(filePath, durationMs)
        onFailed: message => root.failed(message)
    }

    Rectangle {
        id: idleButton
        objectName: "voiceRecordButton"
        visible: !recorder.recording
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: recorder.available ? (idleArea.containsMouse ? Theme.chatGreenHover : "transparent") : "transparent"

        VoiceGlyph {
            anchors.centerIn: parent
            size: 24
            name: recorder.available ? "mic" : "mic_off"
            color: recorder.available ? Theme.chatGreen : Theme.chatTextMuted
        }

        MouseArea {
            id: idleArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: recorder.start()
        }

        ToolTip.visible: idleArea.containsMouse && !recorder.available && recorder.message !== ""
        ToolTip.text: recorder.message
        ToolTip.delay: 300

        Accessible.role: Accessible.Button
        Accessible.name: recorder.available ? "record" : recorder.message
    }

    Row {
        id: recordingRow
        visible: recorder.recording
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        spacing: 8

        Rectangle {
            width: 36
            height: 36
            radius: 18
            anchors.verticalCenter: parent.verticalCenter
            color: cancelArea.containsMouse ? Theme.hoverFill : "transparent"
            Text {
                anchors.centerIn: parent
                text: "\u2715"
                font.pixelSize: 16
                color: Theme.chatMediaText
            }
            MouseArea {
                id: cancelArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: recorder.cancel()
            }
            ToolTip.visible: cancelArea.containsMouse
            ToolTip.text: qsTrId("Generic_Cancel")
            ToolTip.delay: 300
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("Generic_Cancel")
        }

        Rectangle {
            id: dot
            width: 10
            height: 10
            radius: 5
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.dangerDark
            SequentialAnimation on opacity {
                running: recorder.recording
                loops: Animation.Infinite
                NumberAnimation { to: 0.25; duration: 600 }
                NumberAnimation { to: 1; duration: 600 }
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: recorder.elapsedText
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.secondary
        }

        Rectangle {
            width: 40
            height: 40
            radius: 20
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.chatGreen
            VoiceGlyph {
                anchors.centerIn: parent
                size: 20
                name: "stop"
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: recorder.stop()
            }
            Accessible.role: Accessible.Button
            Accessible.name: "stop"
        }
    }
}
