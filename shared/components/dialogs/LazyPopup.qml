// SPDX-License-Identifier: MIT
import QtQuick

// A popup made the first time it is opened rather than with its page: a closed menu, list or
// dialog then costs nothing when the page is built. `source` is its file, read only then, so
// that compiling the page never reaches it or what it names; `popup` is an inline component
// instead. `properties` are its values as it is made, `host` the item it is made in (its
// parent). `created` follows at once, before it opens: the place for the bindings that must
// follow their sources (Qt.binding: Qt 6.4 drops those given at creation to object properties)
// and for its signals. It names no control type, so that a page holding only closed popups does
// not set Qt Quick's control modules up.
QtObject {
    id: root

    property url source
    property Component popup: null
    property var properties: ({})
    property Item host: null
    // The popup, once made.
    property QtObject item: null
    readonly property bool shown: item !== null && item.visible

    signal created(QtObject popup)

    // The popup, made now if it is not yet: to set it up or place it before it opens. Null when
    // its file does not load (the reason is logged).
    function made() {
        if (item)
            return item
        const component = popup ? popup : Qt.createComponent(source)
        if (component.status !== Component.Ready) {
            console.warn("LazyPopup:", component.errorString())
            return null
        }
        const object = component.createObject(host, properties)
        if (!object)
            return null
        item = object
        created(object)
        return object
    }
    function open() {
        const object = made()
        if (object)
            object.open()
    }
    function close() {
        if (item)
            item.close()
    }
}
