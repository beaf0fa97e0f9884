// SPDX-License-Identifier: MIT
import QtQuick

Rectangle {
    id: root
    color: "#f7f8fa"
    implicitWidth: 1280
    implicitHeight: 720

    Text {
        anchors.centerIn: parent
        text: qsTrId("tasklora")
        font.pixelSize: 40
        font.weight: Font.DemiBold
        color: "#1d2b4f"
    }
}
