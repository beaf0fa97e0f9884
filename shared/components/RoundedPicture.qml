// SPDX-License-Identifier: MIT
import QtQuick

// A picture cut to rounded corners before it is drawn, so that every renderer shows the round
// mask without a shader effect: a back-end picture by `path` (fetched with the bearer token) or
// one of the client's own by `source` (qrc: or file:). It fills the item, cropped and centred.
// Nothing is shown while it loads; a back-end picture that fails shows the grey error box.
Item {
    id: root

    property string path: ""
    property url source: ""
    property real radius: 0
    // Only the top corners rounded.
    property bool topOnly: false
    readonly property int status: image.status

    readonly property string _shape: "rounded/"
        + Math.max(0, Math.min(500, Math.round(1000 * radius / Math.max(1, Math.min(width, height)))))
        + (topOnly ? "t" : "") + "/"
    readonly property string _local: String(source)

    Image {
        id: image
        anchors.fill: parent
        asynchronous: true
        cache: true
        smooth: true
        sourceSize: Qt.size(Math.ceil(root.width * Screen.devicePixelRatio),
                            Math.ceil(root.height * Screen.devicePixelRatio))
        source: root.width <= 0 || root.height <= 0 ? ""
              : root.path.length > 0 ? "image://tasklora-auth/" + root._shape + encodeURIComponent(root.path)
              : root._local.length > 0 ? "image://tasklora-rounded/" + root._shape + encodeURIComponent(root._local)
              : ""
        visible: status === Image.Ready
    }

    ImageErrorBox {
        anchors.fill: parent
        visible: root.path.length > 0 && image.status === Image.Error
    }
}
