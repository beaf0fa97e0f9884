// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Community

// The card that lets the signed-in user rate the viewed user for the finished mission.
Rectangle {
    id: card

    property OtherUserProfileModel model: null
    property bool mobile: false
    readonly property alias reviewText: reviewField.text

    implicitHeight: body.implicitHeight + 32
    radius: 8
    color: "white"
    border.color: mobile ? Theme.shadow8 : Theme.borderLight

    Column {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 10

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.mobile ? qsTrId("worked_With_Tasklorist_No_Review")
                              : qsTrId("worked_With_Tasklorist_No_Review") + "\n" + qsTrId("honest_Feedback_Message")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.textDarkGrey
        }
        StarRow {
            objectName: "ratingStars"
            anchors.horizontalCenter: parent.horizontalCenter
            filled: card.model ? card.model.rate : 0
            starSize: card.mobile ? 28 : 32
            gap: card.mobile ? 0 : 8
            interactive: true
            onChosen: stars => card.model.chooseRate(stars)
        }
        Text {
            visible: card.model !== null && card.model.ratingRequired
            objectName: "ratingRequired"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("rating_Required")
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.error
        }
        TextField {
            id: reviewField
            objectName: "reviewField"
            width: parent.width
            placeholderText: qsTrId("your_review")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            leftPadding: 12
            rightPadding: 12
            background: Rectangle {
                radius: 8
                color: Theme.pageBackground
                border.color: reviewField.activeFocus ? Theme.primary : Theme.textAreaBorder
            }
        }
        Item {
            width: parent.width
            height: post.implicitHeight
            PillButton {
                id: post
                objectName: "postRating"
                anchors.right: parent.right
                text: qsTrId("generic_post")
                onClicked: card.model.post(reviewField.text)
            }
        }
    }
}
