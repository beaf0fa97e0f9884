// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the panel model that opens it)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The request popup: an introduction message, an optional price and what the request costs.
// It is bound to the mission it was opened for; the panel's model refuses to send when
// another mission is open by then. On the desktop a tap beside the card does nothing; on
// the phone it cancels. Escape cancels on both.
Popup {
    id: popup

    required property MissionPanelModel panelModel
    property string missionId: ""
    property string missionTitle: ""
    property int coins: 0
    property bool mobile: false
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft

    // Opens empty for this mission.
    function show(id, title, cost) {
        missionId = id
        missionTitle = title
        coins = cost
        messageField.text = ""
        priceField.text = ""
        priceError.text = ""
        panelModel.clearRequestSendError()
        open()
    }

    function send() {
        const error = panelModel.priceError(priceField.text)
        priceError.text = error
        if (error.length > 0)
            return
        panelModel.sendRequest(missionId, messageField.text, priceField.text)
    }

    parent: T.Overlay.overlay
    modal: true
    padding: 16
    x: mobile ? 16 : (parent ? (parent.width - 400) / 2 + 90 : 0)
    y: mobile ? (parent ? parent.height * 0.22 : 0) : 180
    width: mobile ? (parent ? parent.width - 32 : 360) : 400
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: mobile ? (Popup.CloseOnPressOutside | Popup.CloseOnEscape) : Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: popup.mobile ? Qt.rgba(0, 0, 0, 0.2) : "transparent" }

    background: Rectangle {
        radius: 25
        color: "white"
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.leftMargin: -2
            anchors.rightMargin: -2
            anchors.bottomMargin: -6
            radius: 27
            color: Theme.shadow10
        }
    }

    Connections {
        target: popup.panelModel
        // A failure keeps the popup and what was typed; its reason shows below.
        function onRequestSendFinished(error) { if (error.length === 0) popup.close() }
    }

    contentItem: Column {
        objectName: "requestDialog"
        spacing: 10
        LayoutMirroring.enabled: popup.rightToLeft
        LayoutMirroring.childrenInherit: true

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 45
            height: 40
            radius: 20
            clip: true
            color: Theme.accentPale
            Image {
                anchors.fill: parent
                source: AppAssets.url("content/images/price_zarko.png")
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("send_request")
            font.pixelSize: 18
            font.bold: true
            color: Theme.textTitle
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Rectangle {
                objectName: "requestTitleChip"
                height: 28
                width: Math.min(titleChip.implicitWidth + 36, popup.availableWidth - coinChip.width - 8)
                radius: 14
                color: Theme.chipBackground
                // Anchored, not placed: a right-to-left layout mirrors it to the title's start.
                MapIcon {
                    id: toolIcon
                    objectName: "requestTitleIcon"
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    size: 14
                    color: Theme.primary
                    path: MissionIcons.path("build")
                }
                Text {
                    id: titleChip
                    objectName: "requestTitleText"
                    textFormat: Text.PlainText
                    anchors.left: toolIcon.right
                    anchors.leftMargin: 6
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: popup.missionTitle
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: Theme.panelText
                }
            }
            Rectangle {
                id: coinChip
                height: 28
                width: coinRow.implicitWidth + 16
                radius: 14
                color: Theme.amberPale
                Row {
                    id: coinRow
                    anchors.centerIn: parent
                    spacing: 4
                    Image { width: 16; height: 16; source: AppAssets.url("content/images/coin.png"); anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "requestCoinsText"
                        textFormat: Text.PlainText
                        // The chip keeps the fixed English " Coins" in every language; the figure
                        // takes the locale's digits.
                        text: LocalizationService.number(popup.coins) + " Coins"
                        font.pixelSize: 12
                        font.bold: true
                        color: Theme.accent
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        Text {
            width: parent.width
            text: qsTrId("generic_messge")
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 13
            font.bold: true
            color: Theme.panelLabel
        }
        ScrollView {
            width: parent.width
            height: Math.min(Math.max(messageField.implicitHeight, 44), 6 * 18 + 20)
            TextArea {
                id: messageField
                objectName: "requestMessageField"
                placeholderText: qsTrId("generic_Type_Message_Here")
                wrapMode: TextEdit.Wrap
                // The mirrored layout turns this to the right in Arabic.
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 14
                // Tab and Shift+Tab move on to the price and the buttons; a tab is never typed.
                Keys.onTabPressed: priceField.forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: event => {
                    const previous = messageField.nextItemInFocusChain(false)
                    if (previous && previous !== messageField)
                        previous.forceActiveFocus(Qt.BacktabFocusReason)
                }
                background: Rectangle {
                    radius: 10
                    color: Theme.panelFieldBackground
                    border.color: messageField.activeFocus ? Theme.secondary : Theme.panelFieldBorder
                    border.width: messageField.activeFocus ? 2 : 1
                }
            }
        }

        Text {
            width: parent.width
            text: qsTrId("proposed_price")
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 13
            font.bold: true
            color: Theme.panelLabel
        }
        TextField {
            id: priceField
            objectName: "requestPriceField"
            width: parent.width
            placeholderText: qsTrId("enter_your_price")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            // The mirrored layout turns this to the right in Arabic, and puts the suffix on the
            // left: the padding keeps the text clear of it.
            horizontalAlignment: Text.AlignLeft
            rightPadding: popup.rightToLeft ? 12 : 48
            leftPadding: popup.rightToLeft ? 48 : 12
            font.pixelSize: 14
            property string accepted: ""
            // Only digits with at most one point stay in the field; "," is taken as ".".
            onTextChanged: {
                const filtered = popup.panelModel.filterPrice(accepted, text)
                if (filtered !== text) {
                    const cursor = Math.max(0, cursorPosition - (text.length - filtered.length))
                    text = filtered
                    cursorPosition = Math.min(cursor, text.length)
                }
                accepted = text
            }
            background: Rectangle {
                radius: 10
                color: Theme.panelFieldBackground
                border.color: priceError.text.length > 0 ? Theme.danger
                            : priceField.activeFocus ? Theme.secondary : Theme.panelFieldBorder
                border.width: priceField.activeFocus ? 2 : 1
            }
            Text {
                objectName: "requestPriceSuffix"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "DZD"
                font.pixelSize: 13
                color: Theme.panelTextMuted
            }
        }
        Text {
            id: priceError
            objectName: "requestPriceError"
            width: parent.width
            visible: text.length > 0
            color: Theme.danger
            font.pixelSize: 12
        }

        Text {
            objectName: "requestSendError"
            width: parent.width
            visible: text.length > 0
            text: popup.panelModel.requestSendError
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            color: Theme.danger
            font.pixelSize: 12
        }

        Row {
            width: parent.width
            spacing: 6
            MapIcon { size: 16; color: Theme.accent; path: MissionIcons.path("warning"); anchors.verticalCenter: parent.verticalCenter }
            Text {
                textFormat: Text.PlainText
                width: parent.width - 22
                text: qsTrId("you_will_spend_coins_to_send_request") + " " + popup.panelModel.coinsDigits(popup.coins)
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: Theme.panelTextMuted
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            SecondaryButton {
                objectName: "requestCancelButton"
                backgroundColor: Theme.textMidGrey
                text: qsTrId("Generic_Cancel")
                onClicked: popup.close()
            }
            SecondaryButton {
                objectName: "requestSendButton"
                backgroundColor: Theme.accent
                text: qsTrId("send_request")
                isLoading: popup.panelModel.sending
                onClicked: popup.send()
            }
        }
    }
}
