// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates

// A popup made the first time it is opened rather than with its page: a closed menu, list or
// dialog then costs nothing when the page is built. `popup` is its component, `host` the item
// it is made in (its parent).
QtObject {
    id: root

    property Component popup: null
    property Item host: null
    // The popup, once made.
    property Popup item: null
    readonly property bool shown: item !== null && item.visible

    // The popup, made now if it is not yet: to set it up or place it before it opens.
    function made() {
        if (!item)
            item = popup.createObject(host)
        return item
    }
    function open() {
        made().open()
    }
    function close() {
        if (item)
            item.close()
    }
}
