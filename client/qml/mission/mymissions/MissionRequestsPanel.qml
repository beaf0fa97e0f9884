// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the router)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The requests of one of the poster's missions: a card per request that is not rejected, with
// accept and reject (after a confirmation) or, once accepted, the chat and the removal. On its
// own (a route's panel) it carries the panel's header and the mission's title above them.
Item {
    id: panel

    property RoutePage routePage: null
    // The header "mission_requests" with the share icon (the frame around draws the close icon);
    // off where the host draws its own header.
    property bool showHeader: true
    // The mission's title above the requests; off in the phone sheet's tab.
    property bool showTitle: true
    readonly property string missionId: routePage ? String(routePage.pathParameters.idMission || "") : ""
    readonly property bool mobile: ResponsiveLayout.widthClassOf(Window.window ? Window.window.width : width) === ResponsiveLayout.Mobile
    property string pendingLinkId: ""

    readonly property alias model: requests

    MissionRequestsModel {
        id: requests
        mobile: panel.mobile
        // The answer closes the confirmation that waited for it; a failure then says why.
        onActionFinished: (accepting, succeeded, message) => {
            acceptDialog.close()
            rejectDialog.close()
        }
        onAcceptFailed: message => panel.showError("qrc:/content/images/oops.png", qsTrId("accept_request_link"),
                                                   qsTrId("failed_to_accept_link") + (panel.mobile ? " " : " : ") + message)
        onRejectFailed: message => panel.showError(panel.mobile ? "qrc:/content/images/oops.png" : "qrc:/content/images/removegif.png",
                                                   qsTrId("delete_request_link"),
                                                   qsTrId("failed_to_delete_link") + (panel.mobile ? " " : " : ") + message)
    }

    // On the next turn, unless the panel is gone by then.
    function openLater() {
        Qt.callLater(() => { if (panel && requests) requests.open(panel.missionId) })
    }
    onMissionIdChanged: openLater()
    Component.onCompleted: openLater()

    function showError(image, title, message) {
        errorDialog.imageSource = image
        errorDialog.title = title
        errorDialog.message = message
        errorDialog.open()
    }

    readonly property bool ready: !requests.missionLoading && !requests.loadFailed

    // Only for the header's share; it loads nothing.
    UpdateMissionFormModel {
        id: shareModel
        missionId: panel.missionId
    }

    Column {
        id: top
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // Clear of the frame's close icon when nothing is drawn here.
        anchors.topMargin: panel.showHeader ? 0 : (titleField.visible ? 8 : 32)
        spacing: 8

        Item {
            id: header
            visible: panel.showHeader
            width: parent.width
            height: 56
            Text {
                objectName: "missionRequestsHeader"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: parent.width - 2 * (shareButton.width + 56)
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("mission_requests")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
                color: Theme.secondary
                elide: Text.ElideRight
            }
            // Beside the frame's close icon, at the end of the row in either direction.
            PanelIconButton {
                id: shareButton
                objectName: "missionRequestsShare"
                anchors.right: parent.right
                anchors.rightMargin: 48
                anchors.verticalCenter: parent.verticalCenter
                iconPath: MissionIcons.path("share")
                onClicked: shareModel.share()
            }
        }

        FormTextArea {
            id: titleField
            objectName: "missionRequestsTitle"
            visible: panel.showTitle && panel.ready && requests.missionTitle.length > 0
            x: 16
            width: parent.width - 32
            placeholderText: "Title"
            text: requests.missionTitle
            font.bold: true
            // Nothing here saves it.
            readOnly: true
        }
    }

    Spinner {
        objectName: "missionRequestsSpinner"
        anchors.centerIn: parent
        visible: requests.missionLoading
    }

    Column {
        objectName: "missionRequestsLoadError"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: requests.loadFailed
        spacing: 12
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("Failure_Something_went_wrong")
            color: Theme.textDarkGrey
        }
        ActionButton {
            objectName: "missionRequestsRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            label: qsTrId("generic_Retry")
            backgroundColor: Theme.primary
            textColor: "white"
            onTapped: requests.retry()
        }
    }

    Text {
        id: heading
        visible: panel.ready && requests.count > 0
        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        text: qsTrId("generic_Requests")
        font.pixelSize: 14
        font.bold: true
    }

    Column {
        anchors.centerIn: parent
        visible: panel.ready && requests.count === 0
        spacing: 12
        Image {
            visible: panel.mobile
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160; height: 160
            sourceSize: Qt.size(width, height)
            source: visible ? "qrc:/content/images/empty.png" : ""
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.mobile ? qsTrId("no_requests_yet") : qsTrId("no_request_link_sent")
            color: Theme.textMidGrey
        }
    }

    ListView {
        id: list
        objectName: "missionRequestsList"
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 8
        clip: true
        visible: panel.ready
        model: requests
        delegate: Rectangle {
            id: requestCard
            required property string linkId
            required property string requesterId
            required property string requesterLogin
            required property string photoPath
            required property string dateText
            required property string priceText
            required property string introduction
            required property string chatId
            required property string missionId
            required property var buttons
            required property bool accepted
            width: list.width
            height: cardColumn.implicitHeight + 20
            radius: 12
            color: "white"
            border.color: Theme.borderLight

            Column {
                id: cardColumn
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6
                // The card's whole width, so that a mirrored row starts at the card's right edge.
                Row {
                    width: parent.width
                    spacing: 10
                    UserAvatar {
                        id: requestAvatar
                        objectName: "missionRequestAvatar"
                        width: panel.mobile ? 42 : 40; height: width
                        photoPath: requestCard.photoPath
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        TapHandler {
                            gesturePolicy: TapHandler.ReleaseWithinBounds
                            onTapped: Router.goNamed("otherUserProfileFromMission", {userId: requestCard.requesterId},
                                                     {from: panel.routePage ? panel.routePage.location : ""})
                        }
                    }
                    Column {
                        width: parent.width - requestAvatar.width - parent.spacing
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            text: requestCard.requesterLogin; font.bold: true; font.pixelSize: 14
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: qsTrId("sent_on") + (panel.mobile ? "  " : " :") + requestCard.dateText
                            font.pixelSize: 12; color: Theme.textCaption
                        }
                        Text {
                            textFormat: Text.PlainText
                            visible: requestCard.priceText.length > 0
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: qsTrId("proposed_price") + (panel.mobile ? ": " : " : ") + requestCard.priceText
                            font.pixelSize: 12; color: Theme.textDetail
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    visible: requestCard.introduction.length > 0
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: requestCard.introduction
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                }
                // Mirrored with the panel: the buttons start at the card's right edge in Arabic.
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: requestCard.buttons
                        delegate: ActionButton {
                            required property string modelData
                            readonly property bool green: modelData === "open_chat" || modelData === "accept_request"
                            label: qsTrId(modelData)
                            backgroundColor: green ? Theme.success : Theme.danger
                            textColor: "white"
                            onTapped: {
                                panel.pendingLinkId = requestCard.linkId
                                if (modelData === "open_chat") {
                                    if (panel.mobile)
                                        Router.goNamed("chatView", {}, {chatId: requestCard.chatId})
                                    else
                                        Router.goNamed("chatFromRequestsMission", {idMission: requestCard.missionId, idChat: requestCard.chatId})
                                } else if (modelData === "accept_request") {
                                    acceptDialog.open()
                                } else {
                                    rejectDialog.open()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    CustomPopupDialog {
        id: acceptDialog
        imageSource: "qrc:/content/images/accept_tasklorer.gif"
        title: qsTrId("accept_request")
        message: " " + qsTrId("confirm_accept_request")
        dismissOnTapOutside: false
        // Busy until the answer arrives (actionFinished closes it).
        loading: requests.actionRunning
        ActionButton {
            objectName: "requestAcceptKeep"
            label: qsTrId("no_keep_it"); backgroundColor: Theme.neutralButton; textColor: "black"
            enabled: !requests.actionRunning
            onTapped: acceptDialog.close()
        }
        ActionButton {
            objectName: "requestYesAccept"
            label: qsTrId("yes_accept"); backgroundColor: Theme.success; textColor: "white"
            enabled: !requests.isLoading && !requests.actionRunning
            onTapped: requests.accept(panel.pendingLinkId)
        }
    }

    CustomPopupDialog {
        id: rejectDialog
        imageSource: "qrc:/content/images/removegif.png"
        title: qsTrId("delete_request")
        message: qsTrId("confirm_delete_request")
        dismissOnTapOutside: false
        loading: requests.actionRunning
        ActionButton {
            objectName: "requestRejectKeep"
            label: qsTrId("no_keep_it"); backgroundColor: Theme.neutralButton; textColor: "black"
            enabled: !requests.actionRunning
            onTapped: rejectDialog.close()
        }
        ActionButton {
            objectName: "requestYesDelete"
            label: qsTrId("yes_delete"); backgroundColor: Theme.danger; textColor: "white"
            enabled: !requests.isLoading && !requests.actionRunning
            onTapped: requests.reject(panel.pendingLinkId)
        }
    }

    CustomPopupDialog {
        id: errorDialog
        closeDelay: 2000
        dismissOnTapOutside: false
    }
}
