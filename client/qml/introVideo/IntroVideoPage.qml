// SPDX-License-Identifier: MIT
// qml-load: compile-only (a media player needs the ffmpeg back end that the entry selects; see intro_video tests)
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The "/intro-video" page: the mobile variant up to 480 wide, the desktop one above.
ResponsiveLayoutBuilder {
    id: page

    property RoutePage routePage: null

    implicitWidth: 640
    implicitHeight: 480

    mobile: Component { IntroVideoMobile {} }
    desktop: Component { IntroVideoDesktop {} }
}
