// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// Asks for a second back press before leaving the page, on Android only.
// On this desktop client it shows its child unchanged and adds no guard.
Item {
    id: root

    default property alias content: holder.data
    // The bar shown on the first press (Android only): its text and duration.
    property string message: qsTrId("Press_back_again_to_exit")
    property int messageDuration: 2000
    readonly property bool guardActive: PlatformWrappers.doubleBackActive

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }
}
