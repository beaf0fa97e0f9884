// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission and pin state holders from the running client)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Home

// A public, historic, event or store pin over the home map: a 400-wide card on desktop and
// tablet widths, the content of a sheet on the phone.
Item {
    id: root

    property string pinId: ""
    property bool mobile: false
    readonly property alias model: pinModel
    readonly property color typeColor: Theme.pinColor(pinModel.typeName, true)

    PinPanelModel {
        id: pinModel
        pinId: root.pinId
    }

    Component.onCompleted: Qt.callLater(pinModel.start)
    onPinIdChanged: Qt.callLater(pinModel.start)

    function share() {
        if (pinModel.share().length > 0)
            shareNotice.open()
    }

    Rectangle {
        id: card
        objectName: "viewPinPanel"
        anchors.fill: parent
        anchors.topMargin: root.mobile ? 0 : 5
        anchors.rightMargin: root.mobile ? 0 : 24
        anchors.bottomMargin: root.mobile ? 0 : 24
        radius: 16
        color: "white"
        border.color: root.mobile ? "transparent" : Theme.shadow8

        // Taps on the card stay on it and do not reach the dimmed map beneath.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        Column {
            id: mobileHeader
            visible: root.mobile
            width: parent.width
            topPadding: 8
            spacing: 8
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 4; radius: 2; color: Theme.panelHandle }
            Item {
                width: parent.width
                height: 36
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(titleRow.implicitWidth + 24, parent.width - 2 * 56)
                    height: 32
                    radius: 16
                    color: Qt.rgba(root.typeColor.r, root.typeColor.g, root.typeColor.b, 0.1)
                    border.color: root.typeColor
                    Row {
                        id: titleRow
                        anchors.centerIn: parent
                        spacing: 6
                        MapIcon {
                            size: 16
                            color: root.typeColor
                            path: pinModel.hasPin ? MissionIcons.pinTypeIcon(pinModel.typeName) : MissionIcons.path("public")
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: Math.min(implicitWidth, card.width - 160)
                            text: pinModel.title
                            elide: Text.ElideRight
                            font.bold: true
                            font.pixelSize: 13
                            color: Theme.panelTitle
                        }
                    }
                }
                PanelIconButton {
                    objectName: "viewPinShare"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    iconPath: MissionIcons.path("share")
                    onClicked: root.share()
                }
            }
        }

        Row {
            id: desktopActions
            visible: !root.mobile
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            spacing: 4
            z: 2
            MissionChip {
                visible: pinModel.hasPin
                anchors.verticalCenter: parent.verticalCenter
                iconPath: MissionIcons.pinTypeIcon(pinModel.typeName)
                iconColor: root.typeColor
                text: pinModel.typeKey ? qsTrId(pinModel.typeKey) : ""
            }
            PanelIconButton {
                objectName: "viewPinShare"
                iconPath: MissionIcons.path("share")
                onClicked: root.share()
            }
            PanelIconButton {
                objectName: "viewPinClose"
                iconPath: MissionIcons.path("close")
                onClicked: {
                    pinModel.close()
                    Router.goNamed("home")
                }
            }
        }

        Item {
            anchors.top: root.mobile ? mobileHeader.bottom : desktopActions.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12

            Spinner {
                anchors.centerIn: parent
                visible: pinModel.phase === "loading"
            }
            Text {
                objectName: "viewPinNotFound"
                anchors.centerIn: parent
                visible: pinModel.phase === "notFound"
                text: qsTrId("pin_not_found")
                font.pixelSize: 15
                color: Theme.panelTextMuted
            }

            Flickable {
                id: scroller
                anchors.fill: parent
                visible: pinModel.phase === "content"
                contentHeight: content.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: content
                    x: 20
                    width: scroller.width - 40
                    spacing: 14

                    Text {
                        textFormat: Text.PlainText
                        objectName: "viewPinTitle"
                        width: parent.width
                        // Set, so that a Latin title in an Arabic window starts at the reading start.
                        horizontalAlignment: Text.AlignLeft
                        text: pinModel.title
                        wrapMode: Text.Wrap
                        font.pixelSize: 20
                        font.bold: true
                        color: Theme.panelTitle
                    }

                    Flow {
                        width: parent.width
                        spacing: 8
                        MissionChip {
                            visible: root.mobile
                            iconPath: MissionIcons.pinTypeIcon(pinModel.typeName)
                            iconColor: root.typeColor
                            text: pinModel.typeKey ? qsTrId(pinModel.typeKey) : ""
                        }
                        Text {
                            visible: !root.mobile && pinModel.pinDateText.length > 0
                            height: 30
                            verticalAlignment: Text.AlignVCenter
                            text: "on:"
                            font.pixelSize: 13
                            color: Theme.panelTextMuted
                        }
                        MissionChip {
                            objectName: "viewPinDate"
                            visible: pinModel.pinDateText.length > 0
                            iconPath: MissionIcons.path("calendar")
                            text: pinModel.pinDateText
                        }
                        Text {
                            visible: !root.mobile && pinModel.endDateText.length > 0
                            height: 30
                            verticalAlignment: Text.AlignVCenter
                            text: "until:"
                            font.pixelSize: 13
                            color: Theme.panelTextMuted
                        }
                        MissionChip {
                            objectName: "viewPinEndDate"
                            visible: pinModel.endDateText.length > 0
                            iconPath: MissionIcons.path(root.mobile ? "event_available" : "calendar")
                            text: pinModel.endDateText
                        }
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
                        width: parent.width
                        visible: text.length > 0
                        text: root.mobile && pinModel.description.length === 0 ? qsTrId("no_description") : pinModel.description
                        horizontalAlignment: root.mobile ? Text.AlignHCenter : Text.AlignLeft
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        color: root.mobile && pinModel.description.length === 0 ? Theme.textMidGrey : Theme.panelText
                    }

                    BoundLoader {
                        active: pinModel.phase === "content"
                        anchors.horizontalCenter: parent.horizontalCenter
                        sourceComponent: MissionMapCard {
                            width: 250
                            height: 100
                            label: qsTrId("generic_View_Location")
                            latitude: pinModel.latitude
                            longitude: pinModel.longitude
                            tileServer: pinModel.tileServer
                        }
                    }

                    Text {
                        visible: pinModel.attachments.length > 0
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: qsTrId("generic_attachments")
                        font.pixelSize: 15
                        font.bold: true
                        color: Theme.panelTitle
                    }
                    AttachmentThumbnails {
                        width: parent.width
                        visible: pinModel.attachments.length > 0
                        paths: pinModel.attachments
                    }
                }
            }
        }
    }

    CustomPopupDialog {
        id: shareNotice
        objectName: "shareNotice"
        imageSource: AppAssets.url("content/images/happy_zarki.png")
        title: qsTrId("check_this_pin_on_tasklora")
        message: qsTrId("link_copied_to_clipboard")
        closeDelay: 2000
    }
}
