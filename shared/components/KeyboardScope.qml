// SPDX-License-Identifier: MIT
import QtQuick

// A panel that takes the keyboard when it is made, so that its keys (Escape) reach it, and whose
// first Tab goes on to its own first control: from a focused item that is not a control, Qt would
// start the Tab order over at the window's first control, behind the panel.
FocusScope {
    id: scope

    // Taken once everything made with it has been made: a panel made beside it takes the
    // keyboard first.
    property bool deferred: false
    // False once the panel is dropped (its functions are gone with its context before the item
    // is deleted), undefined once it is deleted: a deferred call that comes after a panel dropped
    // first (a layout switch, a page left) finds it gone.
    property bool _alive: true
    Component.onDestruction: scope._alive = false

    focus: true
    Component.onCompleted: {
        if (scope.deferred)
            Qt.callLater(() => { if (scope && scope._alive === true) scope._take() })
        else
            scope._take()
    }
    // A panel made hidden (kept for a page not shown) takes it once it shows.
    onVisibleChanged: scope._take()
    function _take() {
        if (scope.visible)
            scope.forceActiveFocus()
    }

    Keys.onTabPressed: event => scope._step(event, true)
    Keys.onBacktabPressed: event => scope._step(event, false)
    function _step(event, forward) {
        const next = scope.nextItemInFocusChain(forward)
        if (scope.Window.activeFocusItem !== scope || !next || next === scope) {
            event.accepted = false
            return
        }
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
}
