// Reads and writes properties its types do not have (the QML check's test).
import QtQuick

Item {
    id: root
    property string fromState: root.location
    nowhere: 1
    Text { text: parent.caption }
}
