// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Community

// The report form of both popups: picture, texts, the three reasons, the description, the
// messages and the two buttons. `closeRequested` is the page's close.
Column {
    id: body

    property string reportedUserId: ""
    property bool mobile: false

    signal closeRequested()

    // Closed without sending: the reason and the text are not kept for the next time.
    function cancel() {
        form.discard()
        body.closeRequested()
    }

    spacing: mobile ? 12 : 14

    ReportAbuseForm {
        id: form
        reportedUserId: body.reportedUserId
        onSent: {
            // The confirmation belongs to the window: it stays while the page goes.
            CommunityNavigation.showReportSent()
            body.closeRequested()
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: body.mobile ? 80 : 100
        height: width
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.accentPale }
        RoundedPicture {
            anchors.fill: parent
            source: "qrc:/content/images/question_worker.png"
            radius: width / 2
        }
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("report_This_User")
        font.family: Theme.fontFamily
        font.pixelSize: body.mobile ? 18 : 20
        font.bold: true
        color: Theme.textStrong
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("report_User_Confidential_Message")
        font.family: Theme.fontFamily
        font.pixelSize: body.mobile ? 12 : 13
        color: Theme.textMidGrey
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTrId("report_Reason")
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.textStrong
    }
    Grid {
        id: reasons
        width: parent.width
        columns: body.mobile ? 1 : 3
        spacing: 8
        // Whole pixels: a cell ending on a fraction loses its outer border to the frame's clip.
        readonly property real cellWidth: body.mobile ? width : Math.floor((width - 16) / 3)
        Repeater {
            model: form.reasonKeys
            delegate: ReasonButton {
                required property string modelData
                objectName: "reason_" + modelData
                width: reasons.cellWidth
                mobile: body.mobile
                label: qsTrId(form.reasonLabelKey(modelData))
                chosen: form.selectedReason === modelData
                onTapped: form.toggleReason(modelData)
            }
        }
    }
    ScrollView {
        width: parent.width
        height: Math.min(description.implicitHeight, (body.mobile ? 3 : 2) * 22 + 24)
        TextArea {
            id: description
            objectName: "reportDescription"
            placeholderText: qsTrId("report_User_No_Notification")
            wrapMode: TextEdit.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 14
            topPadding: 12
            bottomPadding: 12
            leftPadding: 12
            rightPadding: 12
            background: Rectangle {
                radius: body.mobile ? 10 : 8
                color: "white"
                border.color: description.activeFocus ? Theme.primary : Theme.textAreaBorder
            }
            // Shows the form's description (empty for another user) and hands it every change.
            text: form.description
            onTextChanged: form.setDescription(text)
        }
    }
    Text {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTrId("report_User_No_Notification")
        font.family: Theme.fontFamily
        font.pixelSize: 11
        // A reassurance, not a failure: grey, so that only the messages below read as errors.
        color: Theme.textMidGrey
    }
    // The messages. A line's room is kept while none shows, so that one appearing does not
    // move the buttons from under the pointer.
    Item {
        objectName: "reportMessages"
        width: parent.width
        implicitHeight: Math.max(messages.implicitHeight, lineRoom.implicitHeight)
        Text {
            id: lineRoom
            visible: false
            text: " "
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Column {
            id: messages
            width: parent.width
            spacing: 4
            Text {
                objectName: "reportedLine"
                visible: form.reported
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("report_submitted")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.error
            }
            Text {
                textFormat: Text.PlainText
                objectName: "reportError"
                visible: form.errorMessage.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: form.errorMessage
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.error
            }
        }
    }

    // Buttons: side by side at the end (wide) or one under the other (mobile).
    Flow {
        width: parent.width
        spacing: 10
        layoutDirection: body.mobile ? Qt.LeftToRight : Qt.RightToLeft
        PillButton {
            objectName: "confirmReport"
            width: body.mobile ? parent.width : implicitWidth
            text: qsTrId("report_Yes")
            busy: form.loading
            enabled: form.confirmEnabled
            onClicked: form.confirm()
        }
        PillButton {
            objectName: "cancelReport"
            width: body.mobile ? parent.width : implicitWidth
            text: body.mobile ? "No, Cancel it" : qsTrId("Generic_Cancel")
            fill: Theme.dangerPale
            textColor: Theme.textStrong
            enabled: form.cancelEnabled
            onClicked: body.cancel()
        }
    }
}
