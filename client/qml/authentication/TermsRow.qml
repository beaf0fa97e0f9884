// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Tour
import Tasklora.Authentication

// The terms box with its sentence and the two links, opened in the system's browser.
Item {
    id: root

    property bool agreed: false
    property string tourKey: ""

    signal toggled(bool agreed)

    implicitHeight: Math.max(check.implicitHeight, sentence.implicitHeight)

    CheckBox {
        id: check
        objectName: "termsBox"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: -6
        checked: root.agreed
        TourTarget.key: root.tourKey
        onToggled: root.toggled(checkState === Qt.Checked)
        indicator: Rectangle {
            x: check.leftPadding
            y: (check.height - height) / 2
            implicitWidth: 20
            implicitHeight: 20
            radius: 5
            color: check.checked ? Theme.primary : "white"
            border.width: check.checked ? 0 : 1.5
            border.color: Theme.withAlpha(Theme.secondary, 0.45)
            AuthIcon {
                anchors.centerIn: parent
                visible: check.checked
                size: 16
                strokeWidth: 2.4
                color: "white"
                name: "check"
            }
            FocusRing { control: check }
        }
    }

    Text {
        id: sentence
        anchors.left: check.right
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.verticalCenter: check.verticalCenter
        // Built from escaped translations with the links (qml-load: escaped markup).
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.textDarkGrey
        linkColor: Theme.primary
        text: SignInLinks.termsSentence(qsTrId("generic_I_Agree_To_Taskloras_Terms"), qsTrId("terms_and_conditions"),
                                        qsTrId("and"), qsTrId("privacy_policy"))
        onLinkActivated: link => SignInLinks.open(link)

        HoverHandler {
            cursorShape: sentence.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
