// Names colours by grey-scale steps (the colour rule's test); the last lines keep to roles.
import QtQuick
import Tasklora.Shared

Rectangle {
    readonly property color coolGrey500: "#FF6B7280"
    color: Theme.grey300
    border.color: hovered ? Theme["slate900"] : Theme.coolGrey100
    property var steps: [Theme.grey50, Theme['slate200']]
    Text { color: Theme.textTitle; text: "grey300 slate900" }
    property color greyish: Theme.greyLight
}
