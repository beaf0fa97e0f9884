// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission and pin state holders from the running client)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// One posted mission as a worker sees it, with the request button. The desktop form (also
// at tablet widths) is a 400-wide card; the mobile form is the content of a sheet. Every
// decision is the model's; this file only lays it out.
Item {
    id: root

    property string missionId: ""
    // "home", "request" or "myMissions".
    property string openSource: "home"
    property bool mobile: false
    readonly property alias model: panelModel

    MissionPanelModel {
        id: panelModel
        missionId: root.missionId
        openSource: root.openSource
        mobile: root.mobile

        onNotEnoughCoins: coinsDialog.open()
        onRequestPopupWanted: (id, title, coins) => requestPopup.show(id, title, coins)
        onOpenChatWanted: route => Router.goNamed(route.name, route.parameters || {}, route.query || {})
        // A failure is told in the popup, which stays open with what was typed.
        onRequestSendFinished: error => {
            if (error.length === 0)
                resultDialog.show(true, "content/images/SendRequestSuccessfully.gif", qsTrId("request_sent_successfully"),
                                  qsTrId(root.mobile ? "request_Sent_To_Poster" : "request_sent_wait_approval"),
                                  root.mobile ? 2000 : 4000)
        }
        onRemoveConfirmationWanted: removeConfirm.open()
        // The worker withdrew the request: the notice says so, not that it was refused.
        onRequestRemoveFinished: error => {
            resultDialog.show(error.length === 0,
                              error.length === 0 ? "content/images/happy_zarki.png" : "content/images/oops.png",
                              qsTrId(error.length === 0 ? "request_Removed_Successfully" : "request_failed"),
                              error, 2000)
        }
    }

    // Started once the panel has been laid out, as a page's first frame would.
    Component.onCompleted: Qt.callLater(panelModel.start)
    onMissionIdChanged: Qt.callLater(panelModel.start)

    function share() {
        if (panelModel.share().length > 0)
            shareNotice.open()
    }

    // --- The card -----------------------------------------------------------------------
    Rectangle {
        id: card
        objectName: "viewMissionPanel"
        anchors.fill: parent
        anchors.topMargin: root.mobile ? 0 : 5
        anchors.rightMargin: root.mobile ? 0 : 24
        anchors.bottomMargin: root.mobile ? 0 : 24
        radius: 16
        color: "white"
        border.color: root.mobile ? "transparent" : Theme.shadow8

        // Taps on the card stay on it and do not reach the dimmed map beneath.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        // Mobile header: drag handle, the title chip and share.
        Column {
            id: mobileHeader
            visible: root.mobile
            width: parent.width
            topPadding: 8
            spacing: 8
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 4; radius: 2; color: Theme.panelHandle }
            Item {
                id: chipRow
                width: parent.width
                height: 36
                // Room for the chip between the share button and its mirror image.
                readonly property real chipRoom: Math.max(0, width - 2 * 56)
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(chipIcon.width + 6 + chipTitle.width + 24, chipRow.chipRoom)
                    height: 32
                    radius: 16
                    color: Theme.primaryTint10
                    border.color: Theme.primary
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        MapIcon { id: chipIcon; size: 16; color: Theme.primary; path: MissionIcons.path("build"); anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            id: chipTitle
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, Math.max(0, chipRow.chipRoom - 46))
                            text: panelModel.headerTitle
                            elide: Text.ElideRight
                            font.bold: true
                            font.pixelSize: 13
                            color: Theme.panelTitle
                        }
                    }
                }
                PanelIconButton {
                    objectName: "viewMissionShare"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    iconPath: MissionIcons.path("share")
                    onClicked: root.share()
                }
            }
        }

        // Desktop top row: share and close.
        Row {
            id: desktopActions
            visible: !root.mobile
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            spacing: 4
            z: 2
            PanelIconButton {
                objectName: "viewMissionShare"
                iconPath: MissionIcons.path("share")
                onClicked: root.share()
            }
            PanelIconButton {
                objectName: "viewMissionClose"
                iconPath: MissionIcons.path("close")
                onClicked: Router.goNamed(panelModel.close())
            }
        }

        Item {
            id: body
            anchors.top: root.mobile ? mobileHeader.bottom : desktopActions.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: requestButton.visible ? requestButton.top : parent.bottom
            anchors.bottomMargin: 12

            Spinner {
                objectName: "viewMissionLoading"
                anchors.centerIn: parent
                visible: panelModel.phase === "loading"
            }

            Text {
                objectName: "viewMissionNotFound"
                anchors.centerIn: parent
                visible: panelModel.phase === "notFound"
                text: qsTrId("mission_not_found")
                font.pixelSize: 15
                color: Theme.panelTextMuted
            }

            Flickable {
                id: scroller
                anchors.fill: parent
                visible: panelModel.phase === "content"
                contentHeight: content.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: content
                    x: 20
                    width: scroller.width - 40
                    spacing: 14

                    Row {
                        spacing: 12
                        UserAvatar {
                            objectName: "viewMissionPosterPicture"
                            width: 60
                            height: 60
                            // The phone form always shows the default picture.
                            photoPath: root.mobile ? "" : panelModel.posterPhotoPath
                            backgroundColor: Theme.posterAvatarBackground
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                            TapHandler {
                                gesturePolicy: TapHandler.ReleaseWithinBounds
                                // `var`, not `const`: qmllint checks no block with a `const`.
                                onTapped: {
                                    var route = panelModel.posterProfileRoute(Router.state.location)
                                    if (route.name)
                                        Router.goNamed(route.name, route.parameters, route.query)
                                }
                            }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: content.width - 72
                            Text {
                                textFormat: Text.PlainText
                                width: parent.width
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                text: panelModel.posterName
                                font.pixelSize: 16
                                font.bold: true
                                color: Theme.panelTitle
                            }
                            Text {
                                textFormat: Text.PlainText
                                visible: root.mobile
                                width: parent.width
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                text: "@" + panelModel.posterLogin
                                font.pixelSize: 12
                                color: Theme.panelTextMuted
                            }
                        }
                    }

                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: panelModel.title
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        font.pixelSize: 20
                        font.bold: true
                        color: Theme.panelTitle
                    }

                    Flow {
                        width: parent.width
                        spacing: 8
                        MissionChip { asset: "content/images/coin.png"; text: panelModel.coinsDigits(panelModel.coins) + " " + qsTrId("generic_coins") }
                        MissionChip { iconPath: MissionIcons.path("calendar"); text: panelModel.createdDateText }
                        MissionChip { iconPath: MissionIcons.path("category"); text: panelModel.categoryKey ? qsTrId(panelModel.categoryKey) : "" }
                    }

                    Rectangle { width: parent.width; height: 1; color: Theme.panelDivider; visible: !root.mobile }

                    Text {
                        visible: !root.mobile
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: qsTrId("generic_description")
                        font.pixelSize: 15
                        font.bold: true
                        color: Theme.panelTitle
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "viewMissionDescription"
                        width: parent.width
                        text: root.mobile && panelModel.description.length === 0
                              ? qsTrId("no_description_for_tasklora") : panelModel.description
                        horizontalAlignment: root.mobile ? Text.AlignHCenter : Text.AlignLeft
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        color: root.mobile && panelModel.description.length === 0 ? Theme.textMidGrey : Theme.panelText
                    }

                    BoundLoader {
                        active: !root.mobile && panelModel.phase === "content"
                        visible: active
                        anchors.horizontalCenter: parent.horizontalCenter
                        sourceComponent: MissionMapCard {
                            width: 250
                            height: 100
                            label: qsTrId("generic_View_Location")
                            latitude: panelModel.latitude
                            longitude: panelModel.longitude
                            tileServer: panelModel.tileServer
                        }
                    }

                    Text {
                        visible: panelModel.attachments.length > 0
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: qsTrId("generic_attachments")
                        font.pixelSize: 15
                        font.bold: true
                        color: Theme.panelTitle
                    }
                    AttachmentThumbnails {
                        width: parent.width
                        paths: panelModel.attachments
                        visible: !root.mobile || panelModel.attachments.length > 0
                    }

                    Text {
                        objectName: "viewMissionActiveLink"
                        visible: panelModel.activeLinkNotice
                        width: parent.width
                        text: qsTrId("active_link_exists_with_user")
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.danger
                    }
                }
            }
        }

        SecondaryButton {
            id: requestButton
            objectName: "viewMissionRequestButton"
            visible: panelModel.requestButtonKey.length > 0
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.margins: root.mobile ? 16 : 17
            buttonWidth: root.mobile ? card.width - 32 : Math.min(365, card.width - 34)
            backgroundColor: Theme.toneColor(panelModel.requestButtonTone)
            borderRadius: 10
            paddingVertical: 12
            text: panelModel.requestButtonKey.length > 0 ? qsTrId(panelModel.requestButtonKey) : ""
            enabled: panelModel.requestButtonEnabled
            onClicked: panelModel.pressRequestButton()
        }
    }

    // --- Popups and dialogs --------------------------------------------------------------
    RequestPricePopup {
        id: requestPopup
        objectName: "requestPricePopup"
        panelModel: panelModel
        mobile: root.mobile
    }

    CustomPopupDialog {
        id: coinsDialog
        objectName: "notEnoughCoinsDialog"
        imageSource: AppAssets.url("content/images/sad_zarko.png")
        title: qsTrId("not_enough_coins")
        message: qsTrId("not_enough_coins_message")
        dismissOnTapOutside: true
        SecondaryButton {
            visible: !root.mobile
            backgroundColor: Theme.textMidGrey
            text: qsTrId("generic_close")
            onClicked: coinsDialog.close()
        }
        SecondaryButton {
            objectName: "buyMoreCoinsButton"
            backgroundColor: Theme.primary
            text: qsTrId("buy_more_coins")
            onClicked: {
                coinsDialog.close()
                Router.pushNamed(panelModel.coinPurchaseRoute())
            }
        }
    }

    CustomPopupDialog {
        id: removeConfirm
        objectName: "removeRequestConfirm"
        title: qsTrId("remove_request")
        message: qsTrId("confirm_Remove_Request")
        dismissOnTapOutside: true
        SecondaryButton {
            objectName: "removeRequestNo"
            backgroundColor: Theme.textMidGrey
            text: qsTrId("Generic_Cancel")
            onClicked: removeConfirm.close()
        }
        SecondaryButton {
            objectName: "removeRequestYes"
            backgroundColor: Theme.error
            text: qsTrId("generic_delete")
            onClicked: {
                removeConfirm.close()
                panelModel.confirmRemove()
            }
        }
    }

    CustomPopupDialog {
        id: resultDialog
        objectName: "requestResultDialog"
        property bool succeeded: false
        dismissOnTapOutside: false
        function show(ok, picture, heading, text, delay) {
            succeeded = ok
            imageSource = AppAssets.url(picture)
            title = heading
            message = text
            closeDelay = delay
            open()
        }
    }

    CustomPopupDialog {
        id: shareNotice
        objectName: "shareNotice"
        imageSource: AppAssets.url("content/images/happy_zarki.png")
        title: qsTrId("check_this_tasklora")
        message: qsTrId("link_copied_to_clipboard")
        closeDelay: 2000
    }
}
