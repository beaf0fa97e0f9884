// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Payment

// The terms box and its sentence with the terms-of-use and privacy links, opened in the
// system's browser.
Item {
    id: root

    property bool mobile: false
    property bool agreed: false

    signal toggled(bool agreed)

    implicitHeight: Math.max(check.implicitHeight, sentence.implicitHeight)

    CheckBox {
        id: check
        objectName: "paymentTermsBox"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        checked: root.agreed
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
            PaymentIcon {
                anchors.centerIn: parent
                visible: check.checked
                name: "check"
                size: 16
                color: "white"
            }
        }
    }

    Text {
        id: sentence
        anchors.left: check.right
        anchors.right: parent.right
        anchors.verticalCenter: check.verticalCenter
        // Translations escaped before the link markup (qml-load: escaped markup).
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: root.mobile ? 11 : 15
        color: "black"
        linkColor: Theme.primary
        // The link texts are underlined by the styled text itself.
        text: qsTrId("generic_I_Agree_To").replace(/&/g, "&amp;").replace(/</g, "&lt;") + " <a href=\"terms\">"
              + qsTrId("generic_Terms_Of_Use").replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</a> "
              + (root.mobile ? "and" : qsTrId("and").replace(/&/g, "&amp;").replace(/</g, "&lt;"))
              + " <a href=\"privacy\">" + qsTrId("privacy_policy").replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</a>"
        onLinkActivated: link => PaymentLinks.open(link)

        HoverHandler {
            cursorShape: sentence.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
