// A feature file that keeps to its own module (the import rule's test).
import QtQuick
import Tasklora.Core
import Tasklora.Home
import "Crossing.js" as Crossing

Item {
    property url part: Qt.resolvedUrl("../homeParts/Part.qml")
    property url same: "./../home/Crossing.qml"
    property url dialog: "qrc:/Tasklora/Core/qml/core/PictureFileDialog.qml"
    property url picture: "qrc:/content/images/oops.png"
}
