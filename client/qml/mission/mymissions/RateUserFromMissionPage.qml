// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the router)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The rating of the worker of a finished mission: one to five stars and a review, posted for
// the mission's accepted worker. Phones get a compact form; every wider window the desktop one.
Item {
    id: page

    property string missionId: ""
    readonly property bool mobile: ResponsiveLayout.widthClassOf(width) === ResponsiveLayout.Mobile

    readonly property alias model: form

    RateUserMissionModel {
        id: form
        missionId: page.missionId
        // The result dialogs are on the window's host and outlive this page.
        onRated: Router.goNamed("myMissions")
    }

    Component.onCompleted: Qt.callLater(() => form.open(!page.mobile))

    Rectangle {
        id: formCard
        objectName: "rateUserMissionForm"
        anchors.centerIn: parent
        width: page.mobile ? page.width - 24 : 450
        height: Math.min(content.implicitHeight + 40, page.height - 24)
        radius: page.mobile ? 12 : 16
        color: "white"
        border.color: Theme.shadow8

        Flickable {
            anchors.fill: parent
            anchors.margins: 20
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: content
                width: parent.width
                spacing: 10

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: page.mobile ? 80 : 180
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    source: page.mobile ? "qrc:/content/images/setting_worker.png" : "qrc:/content/images/happy_zarki.png"
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("rate_your_experience")
                    font.pixelSize: page.mobile ? 16 : 18
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("mission_experience_question")
                    font.pixelSize: page.mobile ? 13 : 14
                    color: Theme.textStrong
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("feedback_help_text")
                    font.pixelSize: 12
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                }
                Row {
                    objectName: "ratingStars"
                    anchors.horizontalCenter: parent.horizontalCenter
                    Repeater {
                        model: 5
                        delegate: Text {
                            id: star
                            textFormat: Text.PlainText
                            required property int index
                            leftPadding: 4
                            rightPadding: 4
                            text: index < form.rate ? "\u2605" : (page.mobile ? "\u2605" : "\u2606")
                            color: index < form.rate ? Theme.starRating : (page.mobile ? Theme.starUnchosen : Theme.starRating)
                            font.pixelSize: page.mobile ? 36 : 32
                            MouseArea { anchors.fill: parent; onClicked: form.chooseStars(star.index + 1) }
                        }
                    }
                }
                Text {
                    visible: form.ratingRequiredShown
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("rating_Required")
                    color: Theme.error
                    font.pixelSize: 12
                }
                TextArea {
                    id: reviewField
                    objectName: "ratingReview"
                    width: parent.width
                    height: page.mobile ? Math.max(44, Math.min(contentHeight + 20, 84)) : 44
                    wrapMode: page.mobile ? TextEdit.Wrap : TextEdit.NoWrap
                    placeholderText: qsTrId("your_review")
                    text: form.review
                    onTextChanged: if (form.review !== text) form.review = text
                    background: Rectangle { radius: page.mobile ? 10 : 4; color: Theme.fieldFill; border.color: Theme.textMidGrey }
                    Keys.onReturnPressed: event => event.accepted = !page.mobile
                }
                PrimaryButton {
                    objectName: "ratingPost"
                    width: page.mobile ? parent.width : implicitWidth
                    anchors.right: page.mobile ? undefined : parent.right
                    text: qsTrId("generic_post")
                    enabled: !form.sending
                    onClicked: form.post()
                }
            }
        }
    }
}
