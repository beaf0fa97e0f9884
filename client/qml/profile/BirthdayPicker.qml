// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared

// A date picker between a first and a last date: month arrows, a year list and the month grid.
Popup {
    id: picker

    property date firstDate: new Date(1900, 0, 1)
    property date lastDate: new Date()
    property date initialDate: new Date()
    property int shownYear: initialDate.getFullYear()
    property int shownMonth: initialDate.getMonth()
    property date chosen: initialDate
    signal picked(date value)

    function openAt(first, last, initial) {
        firstDate = first
        lastDate = last
        initialDate = initial
        chosen = initial
        shownYear = initial.getFullYear()
        shownMonth = initial.getMonth()
        open()
    }
    function moveMonth(step) {
        var m = shownMonth + step
        var y = shownYear + Math.floor(m / 12)
        m = ((m % 12) + 12) % 12
        if (y < firstDate.getFullYear() || (y === firstDate.getFullYear() && m < firstDate.getMonth()))
            return
        if (y > lastDate.getFullYear() || (y === lastDate.getFullYear() && m > lastDate.getMonth()))
            return
        shownYear = y
        shownMonth = m
    }
    function inRange(d) {
        var t = new Date(d.getFullYear(), d.getMonth(), d.getDate())
        var f = new Date(firstDate.getFullYear(), firstDate.getMonth(), firstDate.getDate())
        var l = new Date(lastDate.getFullYear(), lastDate.getMonth(), lastDate.getDate())
        return t >= f && t <= l
    }

    parent: T.Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: 340
    padding: 16
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
    background: Rectangle { radius: Theme.dialogRadius; color: "white" }

    contentItem: Column {
        spacing: 8
        Row {
            width: parent.width
            height: 40
            Button {
                width: 40
                height: 40
                flat: true
                onClicked: picker.moveMonth(-1)
                contentItem: ProfileIcon { name: "prev"; size: 18 }
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width - 80 - yearBox.width
                height: 40
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: Qt.locale().standaloneMonthName(picker.shownMonth)
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            ComboBox {
                id: yearBox
                width: 96
                height: 40
                model: {
                    var years = []
                    for (var y = picker.lastDate.getFullYear(); y >= picker.firstDate.getFullYear(); --y)
                        years.push(y)
                    return years
                }
                currentIndex: picker.lastDate.getFullYear() - picker.shownYear
                onActivated: function (index) { picker.shownYear = picker.lastDate.getFullYear() - index }
            }
            Button {
                width: 40
                height: 40
                flat: true
                onClicked: picker.moveMonth(1)
                contentItem: ProfileIcon { name: "chevron"; size: 18 }
            }
        }
        // Takes the same inherited locale as the grid below.
        DayOfWeekRow {
            width: parent.width
        }
        MonthGrid {
            id: grid
            width: parent.width
            month: picker.shownMonth
            year: picker.shownYear
            delegate: Rectangle {
                id: dayCell
                required property var model
                readonly property bool allowed: model.month === grid.month && picker.inRange(model.date)
                readonly property bool isChosen: model.date.getFullYear() === picker.chosen.getFullYear()
                                                 && model.date.getMonth() === picker.chosen.getMonth()
                                                 && model.date.getDate() === picker.chosen.getDate()
                implicitHeight: 36
                radius: 18
                color: isChosen && allowed ? Theme.primary : "transparent"
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: dayCell.model.day
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: dayCell.isChosen && dayCell.allowed ? "white" : (dayCell.allowed ? Theme.secondary : Theme.textDisabled)
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.allowed
                    // The grid gives its cells names of their own, which a file of bound components
                    // cannot have, so this cell reaches the picker by name.
                    onClicked: picker.chosen = dayCell.model.date // qmllint disable unqualified
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            Button {
                flat: true
                text: qsTrId("Generic_Cancel")
                onClicked: picker.close()
            }
            Button {
                text: qsTrId("generic_Done")
                onClicked: {
                    picker.close()
                    picker.picked(picker.chosen)
                }
            }
        }
    }
}
