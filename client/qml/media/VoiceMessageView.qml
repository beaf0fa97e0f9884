// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Chat
import Tasklora.Media

// A voice message: play, pause and its waveform.
Item {
    id: root

    property string source
    property int durationMs
    property bool incoming

    readonly property color accent: incoming ? Theme.chatGreen : Theme.textMeta
    readonly property bool failed: player.status === VoicePlayer.Failed

    implicitWidth: 250
    implicitHeight: 48
    // Playback controls and their timeline run left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    VoicePlayer {
        id: player
        source: root.source
        durationMs: root.durationMs
    }

    Item {
        id: button
        objectName: "voicePlayButton"
        width: 40
        height: 40
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter

        VoiceGlyph {
            anchors.centerIn: parent
            size: root.failed ? 28 : 38
            color: root.failed ? Theme.error : root.accent
            opacity: player.status === VoicePlayer.Loading ? 0.45 : 1
            name: root.failed ? "error" : (player.playing ? "pause" : "play")
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: player.status === VoicePlayer.Idle ? Qt.ArrowCursor : Qt.PointingHandCursor
            onClicked: player.toggle()
        }

        Accessible.role: Accessible.Button
        Accessible.name: player.playing ? "pause" : "play"
    }

    Row {
        id: bars
        anchors.left: button.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4
        height: 26
        spacing: 2

        readonly property real barWidth: Math.max(2, (width - spacing * (player.waveform.length - 1)) / Math.max(1, player.waveform.length))

        Repeater {
            model: player.waveform
            Rectangle {
                required property int index
                required property real modelData
                anchors.verticalCenter: parent.verticalCenter
                width: bars.barWidth
                height: Math.max(3, bars.height * modelData)
                radius: width / 2
                color: root.accent
                opacity: (index + 0.5) / player.waveform.length <= player.progress ? 1 : 0.35
            }
        }
    }

    Text {
        anchors.left: bars.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: root.failed ? player.errorText : player.timeText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        // The failure is a sentence in the reader's language; the time is a timeline label.
        horizontalAlignment: root.failed && Qt.application.layoutDirection === Qt.RightToLeft ? Text.AlignRight
                                                                                              : Text.AlignLeft
        font.family: Theme.fontFamily
        font.pixelSize: 11
        color: root.failed ? Theme.error : Theme.chatMediaText
    }
}
