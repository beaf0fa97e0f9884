// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// How accounts are verified by hand: what to e-mail, where, and what happens to the photos.
// Reads no state and sends nothing; a tap outside closes it.
Popup {
    id: dialog

    parent: T.Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: Math.min(600, (parent ? parent.width : 600) - 32)
    height: Math.min(content.implicitHeight + 48, (parent ? parent.height : 800) - 48)
    padding: 24
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
    background: Rectangle { radius: 16; color: "white" }

    contentItem: Flickable {
        contentWidth: width
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: parent.width
            spacing: 14
            LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
            LayoutMirroring.childrenInherit: true

            UserAvatar {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                fallback: "qrc:/content/images/welcome.png"
                backgroundColor: Theme.primaryPale
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("verify_Account")
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
                color: Theme.secondary
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("verify_Account_Explanation")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.textSupporting
            }
            SectionTitle { text: qsTrId("how_To_Verify_Account") }
            InfoBox {
                intro: qsTrId("verify_Account_Email_Instructions")
                bullets: ["generic_mission_Username", "generic_Phone_Number", "generic_Email_Address", "identity_Photos"]
                subBullets: ["identity_Photos_Front", "identity_Photos_Back"]
            }
            SectionTitle { text: qsTrId("identity_Photos_Send_To") }
            Text {
                textFormat: Text.PlainText
                objectName: "supportEmailLink"
                text: ProfileViewRules.supportEmail
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
                font.underline: true
                color: Theme.primary
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: ProfileViewRules.copyAndMail(ProfileViewRules.supportEmail)
                }
            }
            SectionTitle { text: qsTrId("generic_Privacy_Matters") }
            InfoBox {
                intro: qsTrId("privacy_Taken_Seriously")
                bullets: ["mission_No_Identity_Upload", "identity_Photos_Manual_Verification", "identity_Photos_Deleted_After_Verification"]
            }
        }
    }

    component SectionTitle: Text {
        Accessible.role: Accessible.Heading
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Theme.secondary
        topPadding: 6
    }
    component InfoBox: Rectangle {
        id: box
        property string intro: ""
        property var bullets: []
        property var subBullets: []
        width: content.width
        height: boxColumn.height + 28
        radius: 10
        color: Theme.pageBackground
        border.color: Theme.boxBorder
        Column {
            id: boxColumn
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 6
            Text {
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.WordWrap
                text: box.intro
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.textBody
            }
            Repeater {
                model: box.bullets
                delegate: Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    width: boxColumn.width
                    wrapMode: Text.WordWrap
                    text: "•  " + qsTrId(modelData)
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textBody
                }
            }
            Repeater {
                model: box.subBullets
                delegate: Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    width: boxColumn.width
                    leftPadding: 24
                    wrapMode: Text.WordWrap
                    text: "◦  " + qsTrId(modelData)
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.textSubtle
                }
            }
        }
    }
}
