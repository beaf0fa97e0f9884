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

    // The sentence with its two links, each a Tab stop that Enter or Space opens.
    Flow {
        id: sentence
        anchors.left: check.right
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.verticalCenter: check.verticalCenter
        spacing: 4

        component Words: Text {
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.textDarkGrey
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
        }
        component Link: Words {
            id: link
            property string page: ""
            color: Theme.primary
            font.underline: linkArea.containsMouse || activeFocus
            activeFocusOnTab: true
            Keys.onReturnPressed: SignInLinks.open(link.page)
            Keys.onEnterPressed: SignInLinks.open(link.page)
            Keys.onSpacePressed: SignInLinks.open(link.page)
            FocusRing { gap: 2; radius: 4 }
            MouseArea {
                id: linkArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: SignInLinks.open(link.page)
            }
        }

        Words { text: qsTrId("generic_I_Agree_To_Taskloras_Terms") }
        Link { objectName: "termsLink"; page: "terms"; text: qsTrId("terms_and_conditions") }
        Words { text: qsTrId("and") }
        Link { objectName: "privacyLink"; page: "privacy"; text: qsTrId("privacy_policy") + "." }
    }
}
