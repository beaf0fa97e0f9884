// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Core
import Tasklora.Shared

// Stands for a route's page until its feature provides one: the route name and its parameters.
Rectangle {
    id: page

    property RoutePage routePage: null

    color: Theme.surface
    implicitWidth: 640
    implicitHeight: 480

    Column {
        anchors.centerIn: parent
        spacing: 8

        Text {
            textFormat: Text.PlainText
            objectName: "routeTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.routePage ? page.routePage.title : ""
            font.pixelSize: 24
            font.weight: Font.DemiBold
            color: Theme.placeholderTitle
        }

        Repeater {
            model: page.routePage ? page.routePage.parameterLines : []

            delegate: Text {
                textFormat: Text.PlainText
                required property string modelData
                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData
                font.pixelSize: 16
                color: Theme.placeholderText
            }
        }
    }
}
