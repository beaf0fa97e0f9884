// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Community

// Another user's profile as a large card over the page it was opened from: the user on the
// left, the reviews received (and the rating card) on the right.
Rectangle {
    id: popup

    property string userId: ""
    property string missionId: ""
    property bool fromRequest: false
    property string returnRoute: ""
    // The space the card may take; the card never leaves it.
    property real availableWidth: parent ? parent.width : 800
    property real availableHeight: parent ? parent.height : 600

    readonly property OtherUserProfileModel model: profileModel
    // The two columns are placed by x, which mirroring leaves alone.
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property size preferredSize: profileModel.popupSize(Window.window ? Window.window.width : 1280,
                                                                          Window.window ? Window.window.height : 800)

    width: Math.min(preferredSize.width, availableWidth - 24)
    height: Math.min(preferredSize.height, availableHeight - 24)
    radius: 16
    color: "white"

    OtherUserProfileModel {
        id: profileModel
        userId: popup.userId
        missionId: popup.missionId
        fromRequest: popup.fromRequest
        returnRoute: popup.returnRoute
        mobile: false
        onRatingDone: (success, title, message, image) => resultDialog.show(success, title, message, image)
    }
    Component.onCompleted: Qt.callLater(profileModel.load)
    // The window's bars are inert under the card.
    ModalCover { active: popup.visible }

    RatingResultDialog {
        id: resultDialog
        onFinished: ok => profileModel.finishRating(ok)
    }

    // A soft shadow towards the start side.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.leftMargin: -6
        anchors.topMargin: 2
        anchors.bottomMargin: -4
        radius: parent.radius + 2
        color: Qt.rgba(0, 0, 0, 0.10)
    }
    // Taps inside the card stay in the card.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    // The card takes the keyboard once the page beneath it is made: Escape closes it as its
    // close button does, and the first Tab goes to its first control.
    KeyboardScope { deferred: true }
    Keys.onEscapePressed: profileModel.close()

    Spinner {
        anchors.centerIn: parent
        visible: profileModel.loading
        running: visible
    }

    Column {
        objectName: "profileError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 420)
        spacing: 14
        visible: !profileModel.loading && profileModel.errorMessage.length > 0

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "error"; size: 48; color: Theme.error }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("generic_Error") + ": " + profileModel.errorMessage
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textStrong
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            PillButton { objectName: "retryProfile"; text: qsTrId("generic_Retry"); onClicked: profileModel.retry() }
            PillButton {
                text: qsTrId("no_description")
                fill: Theme.softButton
                textColor: Theme.textStrong
                onClicked: profileModel.close()
            }
        }
    }

    Text {
        objectName: "userNotFound"
        anchors.centerIn: parent
        visible: !profileModel.loading && profileModel.errorMessage.length === 0 && !profileModel.userFound
        text: qsTrId("user_Not_Found")
        font.family: Theme.fontFamily
        font.pixelSize: 16
        color: Theme.textMuted
    }

    Item {
        id: profile
        objectName: "profileContent"
        anchors.fill: parent
        anchors.margins: 24
        visible: !profileModel.loading && profileModel.errorMessage.length === 0 && profileModel.userFound

        // Top bar: who, then report and close.
        Item {
            id: topBar
            width: parent.width
            height: 72

            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14
                UserProfilePhoto {
                    anchors.verticalCenter: parent.verticalCenter
                    diameter: 60
                    path: profileModel.photoPath
                    badge: profileModel.verified
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        objectName: "profileName"
                        text: profileModel.displayName
                        font.family: Theme.fontFamily
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        color: Theme.textStrong
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: "@" + profileModel.login
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.textMuted
                    }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                PillButton {
                    objectName: "reportButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("report_abuse")
                    enabled: !profileModel.reportDisabled
                    onClicked: profileModel.report()
                }
                ToolButton {
                    id: closeButton
                    objectName: "closeProfile"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("generic_close")
                    contentItem: Icon { name: "close"; size: 22; color: Theme.textStrong }
                    background: Rectangle {
                        radius: 20
                        color: closeButton.hovered ? Theme.hoverFill : "transparent"
                        FocusRing { control: closeButton }
                    }
                    onClicked: profileModel.close()
                }
            }
        }
        Rectangle { id: topRule; anchors.top: topBar.bottom; anchors.topMargin: 8; width: parent.width; height: 1; color: Theme.divider }

        Item {
            anchors.top: topRule.bottom
            anchors.topMargin: 16
            anchors.bottom: parent.bottom
            width: parent.width

            // Information column (58 parts).
            Flickable {
                id: infoColumn
                x: popup.mirrored ? parent.width - width : 0
                width: (parent.width - 33) * 58 / 100
                height: parent.height
                contentHeight: info.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: info
                    width: infoColumn.width - 12
                    spacing: 14

                    ProfileHeading { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("generic_Personal_Information") }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: profileModel.about
                        // From the reading start, as its heading: set, so that mirroring
                        // applies whatever the script of the user's text.
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.WordWrap
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.textStrong
                        lineHeight: 1.2
                    }
                    ProfileSectionTitle { anchors.left: parent.left; text: qsTrId("work_Gallery") }
                    Item {
                        width: parent.width
                        height: 100
                        Text {
                            anchors.centerIn: parent
                            visible: profileModel.galleryPaths.length === 0
                            text: qsTrId("no_Items_In_Gallery")
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.textMuted
                        }
                        GridView {
                            id: gallery
                            objectName: "galleryDesktop"
                            anchors.fill: parent
                            visible: profileModel.galleryPaths.length > 0
                            flow: GridView.FlowTopToBottom
                            cellWidth: 54
                            cellHeight: 54
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: profileModel.galleryPaths
                            delegate: Item {
                                required property string modelData
                                width: 54
                                height: 54
                                UserGalleryTile { width: 46; height: 46; path: parent.modelData }
                            }
                        }
                    }
                    // No record the client receives counts another user's finished missions:
                    // no experience line rather than a label without its figure.
                }
            }

            Rectangle {
                id: rule
                x: popup.mirrored ? parent.width - infoColumn.width - 17 : infoColumn.width + 16
                width: 1
                height: parent.height
                color: Theme.divider
            }

            // Reviews column (42 parts).
            Flickable {
                id: reviewsColumn
                x: popup.mirrored ? 0 : infoColumn.width + 33
                width: parent.width - infoColumn.width - 33
                height: parent.height
                contentHeight: reviewsBody.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: reviewsBody
                    width: reviewsColumn.width - 12
                    spacing: 14

                    ProfileHeading { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("reviews_And_Rating") }
                    Text {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: profileModel.totalReviews >= 1
                        text: qsTrId("total_Reviews") + ": " + LocalizationService.number(profileModel.totalReviews)
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: Theme.textMidGrey
                    }
                    RatingCard {
                        objectName: "ratingCard"
                        width: parent.width
                        visible: profileModel.ratingCardVisible
                        model: profileModel
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: profileModel.reviews.count === 0
                        text: qsTrId("no_Reviews_Yet")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.textMuted
                    }
                    ListView {
                        objectName: "reviewList"
                        visible: count > 0
                        width: parent.width
                        height: 400
                        clip: true
                        spacing: 16
                        boundsBehavior: Flickable.StopAtBounds
                        model: profileModel.reviews
                        delegate: UserReviewCard {
                            required property var model
                            position: model.position
                            reviewer: model.reviewer
                            stars: model.stars
                            review: model.review
                            width: ListView.view.width
                        }
                    }
                }
            }
        }
    }
}
