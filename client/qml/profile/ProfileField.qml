// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// A labelled field of the profile form. The label is also the placeholder. It reports when
// editing starts (a tap) and ends (submitted or left), so the form keeps what is typed.
Column {
    id: field

    property string label: ""
    // The form's value; typing reports `edited`, and a new value replaces what is shown.
    property string value: ""
    property bool readOnly: false
    property bool multiline: false
    property int minLines: 1
    property int maxLines: 1
    property int inputHints: Qt.ImhNone
    property bool showCalendar: false
    // Contents always written left to right (a phone number), also in a right-to-left window.
    property bool leftToRight: false
    property alias input: input
    signal editingStarted()
    signal editingEnded()
    signal calendarTapped()
    signal edited(string text)

    function showText(t) {
        if (input.text !== t)
            input.text = t
    }

    spacing: 6
    onValueChanged: showText(value)
    Component.onCompleted: showText(value)

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: field.label
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: Theme.textHint
    }
    Rectangle {
        width: parent.width
        height: field.multiline ? Math.max(field.minLines * 22 + 18, Math.min(field.maxLines * 22 + 18, input.contentHeight + 18)) : 40
        radius: 8
        color: field.readOnly && !field.showCalendar ? Theme.pageBackground : "white"
        border.color: input.activeFocus ? Theme.primary : Theme.fieldBorder

        TextEdit {
            id: input
            objectName: field.objectName.length > 0 ? field.objectName + "Input" : ""
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: field.showCalendar ? 40 : 12
            anchors.topMargin: field.multiline ? 9 : 0
            verticalAlignment: field.multiline ? TextEdit.AlignTop : TextEdit.AlignVCenter
            readOnly: field.readOnly
            wrapMode: field.multiline ? TextEdit.Wrap : TextEdit.NoWrap
            clip: true
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.secondary
            selectByMouse: true
            inputMethodHints: field.inputHints
            onActiveFocusChanged: activeFocus ? field.editingStarted() : field.editingEnded()
            onTextChanged: if (activeFocus) field.edited(text)
            LeftToRightText { document: field.leftToRight ? input.textDocument : null }
            Keys.onReturnPressed: function (event) {
                if (field.multiline) {
                    event.accepted = false
                    return
                }
                input.focus = false
            }
            Text {
                textFormat: Text.PlainText
                anchors.fill: parent
                verticalAlignment: parent.verticalAlignment
                visible: input.text.length === 0
                text: field.label
                font: input.font
                color: Theme.iconFaint
                elide: Text.ElideRight
            }
        }
        ProfileIcon {
            visible: field.showCalendar
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar"
            size: 20
            color: Theme.iconSubtle
        }
        MouseArea {
            anchors.fill: parent
            visible: field.showCalendar
            cursorShape: Qt.PointingHandCursor
            onClicked: field.calendarTapped()
        }
    }
}
