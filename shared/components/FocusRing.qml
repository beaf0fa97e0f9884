// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The keyboard focus mark of a control: a dark outline just outside its parent, shown only when
// the focus came from the keyboard (a click gives no ring).
Rectangle {
    objectName: "focusRing"
    // The control whose focus is shown; by default the item the ring sits in.
    property Item control: parent
    property real gap: 3

    // Controls tell keyboard focus apart from a click; plain items have only their focus.
    visible: control !== null && (control.visualFocus === undefined ? control.activeFocus : control.visualFocus)
    anchors.fill: parent
    anchors.margins: -gap
    radius: (parent && parent.radius !== undefined ? parent.radius : 0) + gap
    color: "transparent"
    border.width: 2
    border.color: Theme.secondary
}
