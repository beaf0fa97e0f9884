// A second folder of the same module (the import rule's test).
import QtQuick

Item {}
