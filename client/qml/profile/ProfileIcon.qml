// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// The line icons of the profile screens, on a 24×24 grid like the shared Icon.
Item {
    id: root

    property string name: "person"
    property color color: "black"
    property real size: 24
    property real strokeWidth: 1.8
    property color fillColor: "transparent"

    readonly property var _paths: ({
        "person": "M12 4 A4 4 0 1 1 11.99 4 M4.5 20.5 C5.5 16 8.5 14 12 14 C15.5 14 18.5 16 19.5 20.5",
        "wallet": "M4 7 H18 V19 H4 Z M4 7 L15 4 V7 M14 12 H18 V15 H14 Z",
        "logout": "M10 4 H5 V20 H10 M14 8 L18 12 L14 16 M18 12 H9",
        "edit": "M4 20 H8 L19 9 L15 5 L4 16 Z M13 7 L17 11",
        "camera": "M4 8 H8 L9.5 5.5 H14.5 L16 8 H20 V19 H4 Z M12 10 A3.2 3.2 0 1 1 11.99 10",
        "delete": "M5 7 H19 M10 7 V4.5 H14 V7 M7 7 L8 20 H16 L17 7 M10.5 11 V16.5 M13.5 11 V16.5",
        "lock": "M6 11 H18 V20 H6 Z M8.5 11 V8 A3.5 3.5 0 0 1 15.5 8 V11",
        "moon": "M19 14.5 A8 8 0 1 1 9.5 5 A6.5 6.5 0 0 0 19 14.5 Z",
        "help": "M12 3 A9 9 0 1 1 11.99 3 M9.5 9.5 A2.5 2.5 0 1 1 12 12 V13.5 M12 16.6 V16.8",
        "send": "M3 11 L21 4 L14 21 L11 13 Z M11 13 L21 4",
        "chevron": "M9 6 L15 12 L9 18",
        "back": "M19 12 H5 M11 6 L5 12 L11 18",
        "forward": "M5 12 H19 M13 6 L19 12 L13 18",
        "prev": "M15 6 L9 12 L15 18",
        "star": "M12 3.5 L14.6 9 L20.5 9.6 L16 13.6 L17.3 19.5 L12 16.5 L6.7 19.5 L8 13.6 L3.5 9.6 L9.4 9 Z",
        "download": "M12 4 V15 M7 10.5 L12 15.5 L17 10.5 M5 19.5 H19",
        "pdf": "M6 3 H14 L19 8 V21 H6 Z M14 3 V8 H19 M9 13 H15 M9 16.5 H13",
        "calendar": "M4 6 H20 V20 H4 Z M4 10 H20 M8 3.5 V7.5 M16 3.5 V7.5",
        "add": "M12 5 V19 M5 12 H19",
        "close": "M6 6 L18 18 M18 6 L6 18",
        "review": "M4 5 H20 V16 H10 L6 20 V16 H4 Z M9 9 L12 7.5 L15 9 M9 12 H15",
        "money": "M3 7 H21 V17 H3 Z M12 9.5 A2.5 2.5 0 1 1 11.99 9.5 M6 10 V14 M18 10 V14",
        "error": "M12 3 A9 9 0 1 1 11.99 3 M12 7.5 V13 M12 16.4 V16.6"
    })
    // A directional icon points to the reading end: mirrored, it is drawn with its mirror
    // image's path. An icon made before it sits in the mirrored tree may read the attached
    // flag too early: the application's direction, set with the language before the view
    // tree is built, says it too.
    readonly property bool _mirrored: root.LayoutMirroring.enabled || Qt.application.layoutDirection === Qt.RightToLeft
    readonly property var _mirrorOf: ({ "chevron": "prev", "prev": "chevron", "back": "forward", "forward": "back" })
    readonly property string _shownName: _mirrored && _mirrorOf[name] !== undefined ? _mirrorOf[name] : name

    implicitWidth: size
    implicitHeight: size

    GuardedShape {
        width: 24
        height: 24
        anchors.centerIn: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        transform: Scale {
            origin.x: 12
            origin.y: 12
            xScale: root.size / 24
            yScale: root.size / 24
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: root.fillColor
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root._paths[root._shownName] || "" }
        }
    }
}
