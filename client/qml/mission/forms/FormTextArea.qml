// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// A raised text field of the mission forms: light outline, corners of 10, growing with its
// text from `minimumLines`.
TextArea {
    id: field

    property int minimumLines: 1
    property bool framed: true

    wrapMode: TextEdit.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Theme.secondary
    placeholderTextColor: Theme.textMidGrey
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    selectByMouse: true
    horizontalAlignment: Text.AlignLeft
    // Tab moves on to the next field, as in every other field, instead of typing a tab.
    Keys.onTabPressed: event => field._moveFocus(true, event)
    Keys.onBacktabPressed: event => field._moveFocus(false, event)
    function _moveFocus(forward, event) {
        const next = field.nextItemInFocusChain(forward)
        if (next && next !== field)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }

    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             minimumLines * (font.pixelSize * 1.45) + topPadding + bottomPadding)

    background: Rectangle {
        radius: 10
        color: field.readOnly ? Theme.fieldReadOnly : "white"
        border.color: !field.framed ? "transparent" : (field.activeFocus ? Theme.primary : Theme.borderLight)
        Rectangle {
            visible: field.framed
            z: -1
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: parent.radius
            color: Theme.shadow8
        }
    }
}
