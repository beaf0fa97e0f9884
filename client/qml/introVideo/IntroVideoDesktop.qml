// SPDX-License-Identifier: MIT
// qml-load: compile-only (a media player needs the ffmpeg back end that the entry selects; see intro_video tests)
import QtQuick
import QtMultimedia
import Tasklora.Shared
import Tasklora.IntroVideo

// The intro video on black: a progress indicator until the video is ready, then its picture,
// played once at full volume. A video that cannot be prepared leaves the indicator and a
// console line. The player lives and ends with the page.
Rectangle {
    id: root

    readonly property bool ready: player.mediaStatus === MediaPlayer.LoadedMedia
                                  || player.mediaStatus === MediaPlayer.BufferingMedia
                                  || player.mediaStatus === MediaPlayer.BufferedMedia
                                  || player.mediaStatus === MediaPlayer.EndOfMedia
    property bool failed: false

    color: "black"
    implicitWidth: 640
    implicitHeight: 480

    MediaPlayer {
        id: player
        source: IntroVideoProvider.videoUrl
        loops: 1
        audioOutput: AudioOutput { volume: 1.0 }
        videoOutput: output
        onErrorOccurred: (error, errorString) => {
            root.failed = true
            IntroVideoProvider.reportInitError(errorString)
        }
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.LoadedMedia && playbackState === MediaPlayer.StoppedState && !root.failed)
                play()
        }
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        visible: root.ready && !root.failed
        fillMode: VideoOutput.PreserveAspectFit
    }

    Spinner {
        anchors.centerIn: parent
        visible: !root.ready || root.failed
        size: 40
    }

    Component.onDestruction: player.stop()
}
