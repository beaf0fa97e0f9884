// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The received reviews as a page of their own on narrow windows.
Rectangle {
    id: page

    property RoutePage routePage: null

    ProfileRatingsModel { id: ratingsModel }

    color: Theme.pageBackground
    Component.onCompleted: Qt.callLater(ratingsModel.startLoadRatingsAndReviews)

    MobileBackHeader {
        id: header
        x: 16
        y: 8
        width: parent.width - 32
        title: qsTrId("reviews_And_Rating")
    }
    Item {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16

        BusyIndicator {
            anchors.centerIn: parent
            running: ratingsModel.isLoadingReviews
            visible: running
        }
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 8
            visible: !ratingsModel.isLoadingReviews && ratingsModel.reviewsErrorMessage.length > 0
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: ratingsModel.reviewsErrorMessage
                color: Theme.errorStrong
                font.family: Theme.fontFamily
            }
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                text: qsTrId("generic_Retry")
                onClicked: ratingsModel.startLoadRatingsAndReviews()
            }
        }
        Text {
            anchors.centerIn: parent
            visible: !ratingsModel.isLoadingReviews && ratingsModel.reviewsErrorMessage.length === 0
                     && ratingsModel.reviews.count === 0
            text: qsTrId("no_Reviews_Yet")
            font.family: Theme.fontFamily
            color: Theme.textSubtle
        }
        ListView {
            anchors.fill: parent
            visible: !ratingsModel.isLoadingReviews && ratingsModel.reviewsErrorMessage.length === 0
            clip: true
            spacing: 12
            model: ratingsModel.reviews
            delegate: ReviewCard {
                required property var model
                width: ListView.view.width
                reviewerName: model.reviewerName
                dateText: model.dateText
                filledStars: model.filledStars
                review: model.review
            }
        }
    }
}
