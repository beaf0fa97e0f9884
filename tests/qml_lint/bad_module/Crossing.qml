// Each use below reaches another feature's module (the import rule's test).
import QtQuick
import Tasklora.Chat

Loader {
    source: "../../../Mission/qml/mission/MissionPage.qml"
    property url resolved: Qt.resolvedUrl("../mission/MissionPage.qml")
    property url newPrefix: "qrc:/qt/qml/Tasklora/Mission/qml/mission/MissionPage.qml"
    property url bare: ":/Tasklora/Profile/qml/profile/ProfilePage.qml"
    property url climbing: "qrc:/Tasklora/Home/../Request/qml/request/RequestPage.qml"
}
