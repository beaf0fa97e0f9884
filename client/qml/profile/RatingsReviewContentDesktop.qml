// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The ratings of the desktop profile frame: the summary card, then every review.
Item {
    id: page

    property RoutePage routePage: null

    ProfileRatingsModel { id: ratingsModel }
    readonly property var bars: ratingsModel.reviews.count >= 0 ? ratingsModel.reviews.barCounts() : []

    Component.onCompleted: Qt.callLater(ratingsModel.startLoadRatingsAndReviews)

    BusyIndicator {
        anchors.centerIn: parent
        running: ratingsModel.isLoadingReviews
        visible: running
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: !ratingsModel.isLoadingReviews
        ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        x: 32
        width: scroller.width - 64
        spacing: 20

        Rectangle {
            width: parent.width
            visible: ratingsModel.reviewsErrorMessage.length > 0
            height: 52
            radius: 8
            color: Theme.errorContainer
            ProfileIcon {
                id: errorIcon
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "error"
                color: Theme.errorStrong
                size: 20
            }
            Text {
                textFormat: Text.PlainText
                anchors.left: errorIcon.right
                anchors.leftMargin: 10
                anchors.right: retry.left
                anchors.verticalCenter: parent.verticalCenter
                text: ratingsModel.reviewsErrorMessage
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                color: Theme.contentOnErrorContainer
            }
            Button {
                id: retry
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: "Retry"
                onClicked: ratingsModel.startLoadRatingsAndReviews()
            }
        }

        Rectangle {
            width: parent.width
            height: 170
            radius: 14
            color: "white"
            border.color: Theme.divider

            // Anchored, so that a right-to-left layout puts it at the card's right edge and the
            // bars beside it.
            Column {
                id: average
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                spacing: 6
                Text {
                    textFormat: Text.PlainText
                    objectName: "averageText"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: ProfileViewRules.averageText(ratingsModel.averageRating)
                    font.family: Theme.fontFamily
                    font.pixelSize: 40
                    font.bold: true
                    color: Theme.secondary
                }
                Row {
                    anchors.left: parent.left
                    spacing: 3
                    Repeater {
                        model: 5
                        delegate: ProfileIcon {
                            required property int index
                            name: "star"
                            size: 22
                            strokeWidth: 1.4
                            color: index < ProfileViewRules.summaryFilledStars(ratingsModel.averageRating) ? Theme.starFilled : Theme.starEmpty
                            fillColor: index < ProfileViewRules.summaryFilledStars(ratingsModel.averageRating) ? Theme.starFilled : "transparent"
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: ProfileViewRules.reviewCountText(ratingsModel.totalReviews)
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.textSubtle
                }
            }
            Column {
                anchors.left: average.right
                anchors.leftMargin: 24
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: 5
                    delegate: Row {
                        id: starBar
                        required property int index
                        readonly property int stars: 5 - index
                        readonly property int count: page.bars.length === 5 ? page.bars[index] : 0
                        width: parent.width
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            width: 12
                            text: LocalizationService.number(starBar.stars)
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                        ProfileIcon { name: "star"; size: 14; color: Theme.starFilled; fillColor: Theme.starFilled; strokeWidth: 1 }
                        Rectangle {
                            width: parent.width - 12 - 14 - 40 - 24
                            height: 8
                            radius: 4
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.dividerLight
                            Rectangle {
                                // Filled from the reading start.
                                anchors.left: parent.left
                                width: parent.width * ProfileViewRules.barFill(starBar.count, ratingsModel.totalReviews)
                                height: parent.height
                                radius: 4
                                color: Theme.starFilled
                            }
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: 40
                            horizontalAlignment: Text.AlignRight
                            text: LocalizationService.number(starBar.count)
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.textSubtle
                        }
                    }
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: qsTrId("total_Reviews") + " (" + LocalizationService.number(ratingsModel.totalReviews) + ")"
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Theme.secondary
        }

        Column {
            width: parent.width
            visible: ratingsModel.reviews.count === 0
            spacing: 8
            topPadding: 24
            ProfileIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "review"; size: 56; color: Theme.iconFaint }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("no_Reviews_Yet")
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("reviews_clients_here")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.textHint
            }
        }
        Repeater {
            model: ratingsModel.reviews
            delegate: ReviewCard {
                required property var model
                width: column.width
                reviewerName: model.reviewerName
                dateText: model.dateText
                filledStars: model.filledStars
                review: model.review
            }
        }
    }
    }
}
