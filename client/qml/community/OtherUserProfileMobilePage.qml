// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Community

// Another user's profile as a full page on narrow windows: who, then two tabs (about and
// reviews), the report button at the bottom.
Rectangle {
    id: page

    property string userId: ""
    property string missionId: ""
    property bool fromRequest: false
    property string returnRoute: ""
    // Room at the top for a header the frame draws over the page.
    property real topInset: 0

    color: "white"

    OtherUserProfileModel {
        id: profileModel
        userId: page.userId
        missionId: page.missionId
        fromRequest: page.fromRequest
        returnRoute: page.returnRoute
        mobile: true
        onRatingDone: (success, title, message, image) => resultDialog.show(success, title, message, image)
    }
    Component.onCompleted: Qt.callLater(profileModel.load)

    RatingResultDialog {
        id: resultDialog
        onFinished: ok => profileModel.finishRating(ok)
    }
    // Nothing under the page takes its taps.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    // The page takes the keyboard: Escape goes back as its back button does.
    KeyboardScope { deferred: true }
    Keys.onEscapePressed: profileModel.close()

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: page.topInset
        spacing: 0

        // App bar.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(56, barTitle.implicitHeight + 12)
            ToolButton {
                id: back
                objectName: "closeProfile"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                contentItem: Icon { name: "arrow_back"; size: 24; color: "black" }
                background: Item {}
                onClicked: profileModel.close()
            }
            Text {
                id: barTitle
                anchors.left: back.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTrId(profileModel.titleKey)
                // A long title (French) takes a second line rather than the window's edge.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: "black"
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner { anchors.centerIn: parent; visible: profileModel.loading; running: visible }
            Text {
                objectName: "userNotFound"
                anchors.centerIn: parent
                visible: !profileModel.loading && !profileModel.userFound
                text: qsTrId("user_Not_Found")
                font.family: Theme.fontFamily
                font.pixelSize: 16
                color: Theme.textMuted
            }

            ColumnLayout {
                objectName: "profileContent"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10
                visible: !profileModel.loading && profileModel.userFound

                Text {
                    objectName: "profileMissionTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    // The page's start side decides, not the script of what the users wrote.
                    horizontalAlignment: Text.AlignLeft
                    text: profileModel.missionTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.textStrong
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 14
                    UserProfilePhoto { diameter: 64; ring: true; path: profileModel.photoPath }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            objectName: "profileName"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: profileModel.displayName
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 18
                            font.bold: true
                            color: Theme.textStrong
                        }
                        Text {
                            objectName: "profileLogin"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: "@" + profileModel.login
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.textMidGrey
                        }
                    }
                }
                TabBar {
                    id: tabs
                    Layout.fillWidth: true
                    background: Rectangle { color: "white"; Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider } }
                    Repeater {
                        model: ["about_Me", "generic_Reviews"]
                        delegate: TabButton {
                            id: tab
                            required property string modelData
                            required property int index
                            objectName: index === 1 ? "profileTabReviews" : "profileTabAbout"
                            text: qsTrId(modelData)
                            contentItem: Text {
                                textFormat: Text.PlainText
                                text: tab.text
                                horizontalAlignment: Text.AlignHCenter
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.weight: tabs.currentIndex === tab.index ? Font.DemiBold : Font.Normal
                                color: tabs.currentIndex === tab.index ? Theme.secondary : Theme.tabUnselectedLabel
                            }
                            background: Rectangle {
                                color: "white"
                                Rectangle {
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    height: 2
                                    color: tabs.currentIndex === tab.index ? Theme.primary : "transparent"
                                }
                            }
                        }
                    }
                }
                StackLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: tabs.currentIndex

                    // About me.
                    Flickable {
                        contentHeight: about.implicitHeight + 16
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        Column {
                            id: about
                            width: parent.width
                            spacing: 10
                            topPadding: 8
                            Text { anchors.left: parent.left; text: "Description"; font.family: Theme.fontFamily; font.pixelSize: 15; font.bold: true; color: Theme.textStrong }
                            Text {
                                textFormat: Text.PlainText
                                width: parent.width
                                text: profileModel.about
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.WordWrap
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                color: Theme.textDarkGrey
                            }
                            Text { anchors.left: parent.left; text: qsTrId("my_Works"); font.family: Theme.fontFamily; font.pixelSize: 15; font.bold: true; color: Theme.textStrong }
                            Item {
                                width: parent.width
                                height: 120
                                Text {
                                    anchors.centerIn: parent
                                    visible: profileModel.galleryPaths.length === 0
                                    text: qsTrId("no_Items_In_Gallery")
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 13
                                    color: Theme.textMuted
                                }
                                ListView {
                                    objectName: "galleryMobile"
                                    anchors.fill: parent
                                    visible: count > 0
                                    orientation: ListView.Horizontal
                                    spacing: 8
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    model: profileModel.galleryPaths
                                    delegate: UserGalleryTile {
                                        required property string modelData
                                        width: 120
                                        height: 120
                                        path: modelData
                                    }
                                }
                            }
                            Text { anchors.left: parent.left; text: qsTrId("mission_Experience"); font.family: Theme.fontFamily; font.pixelSize: 15; font.bold: true; color: Theme.textStrong }
                            Rectangle {
                                width: parent.width
                                height: 8
                                radius: 10
                                color: Theme.track
                                // Anchored, so that it fills from the reading start in both directions.
                                Rectangle { anchors.left: parent.left; width: parent.width * 0.8; height: parent.height; radius: 10; color: Theme.orange }
                            }
                        }
                    }

                    // Reviews.
                    Flickable {
                        contentHeight: reviewsBody.implicitHeight + 16
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        Column {
                            id: reviewsBody
                            width: parent.width
                            spacing: 12
                            topPadding: 8
                            RatingCard {
                                objectName: "ratingCard"
                                width: parent.width
                                visible: profileModel.ratingCardVisible
                                model: profileModel
                                mobile: true
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: profileModel.reviews.count > 0 && profileModel.totalReviews > 0
                                text: qsTrId("total_Reviews") + ": " + LocalizationService.number(profileModel.totalReviews)
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                                color: Theme.textMidGrey
                            }
                            Repeater {
                                model: profileModel.reviews
                                delegate: UserReviewCard {
                                    required property var model
                                    position: model.position
                                    reviewer: model.reviewer
                                    stars: model.stars
                                    review: model.review
                                    width: reviewsBody.width
                                }
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: profileModel.reviews.count === 0
                                text: qsTrId("no_Reviews_Yet")
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                color: Theme.textMuted
                            }
                        }
                    }
                }
            }
        }

        PillButton {
            objectName: "reportButton"
            Layout.fillWidth: true
            Layout.margins: 16
            text: qsTrId("report_abuse")
            enabled: !profileModel.reportDisabled
            onClicked: profileModel.report()
        }
    }
}
