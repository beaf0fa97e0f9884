// SPDX-License-Identifier: MIT
#include "focus_return.h"

#include <QTimer>

// Follows the window's active focus item and remembers the last one outside popups as the opener.
// When the focus falls to nowhere after a popup, focusMoved queues giveBack, which looks at the
// state afresh and focuses the opener.
FocusReturn::FocusReturn(QObject *parent) : QObject(parent) {}

void FocusReturn::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    disconnect(m_watch);
    m_window = window;
    m_opener = nullptr;
    m_holder = nullptr;
    m_returned = false;
    if (m_window) {
        m_watch = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusReturn::focusMoved);
        // Takes in the present holder, which would otherwise stay unknown until the focus next
        // moved.
        focusMoved();
    }
    emit windowChanged();
}

bool FocusReturn::inPopup(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem") || item->inherits("QQuickOverlay"))
            return true;
    }
    return false;
}

bool FocusReturn::nowhere(const QQuickItem *item) const
{
    return !item || (m_window && item == m_window->contentItem());
}

void FocusReturn::focusMoved()
{
    if (!m_window)
        return;
    QQuickItem *now = m_window->activeFocusItem();
    const QPointer<QQuickItem> before = m_holder;
    m_holder = now;
    if (nowhere(now)) {
        const bool fromPopup = before && inPopup(before);
        // After a return the holder before is the opener, not a popup item, so this second loss
        // needs a test of its own.
        const bool takenBack = m_returned && before && before == m_opener;
        if ((fromPopup || takenBack) && !m_queued) {
            // After the popup's own handling of the focus has run.
            m_queued = true;
            QTimer::singleShot(0, this, &FocusReturn::giveBack);
        }
        return;
    }
    if (inPopup(now))
        return;
    if (now != m_opener) {
        m_opener = now;
        m_returned = false;
    }
    // An item without this property gives an invalid value and counts as OtherFocusReason.
    const QVariant reason = now->property("focusReason");
    m_openerReason = reason.isValid() ? Qt::FocusReason(reason.toInt()) : Qt::OtherFocusReason;
}

void FocusReturn::giveBack()
{
    m_queued = false;
    // Something else may have taken the focus since the call was queued; it keeps it.
    if (!m_window || !nowhere(m_window->activeFocusItem()))
        return;
    QQuickItem *opener = m_opener;
    if (!opener || opener->window() != m_window || !opener->isVisible() || !opener->isEnabled())
        return;
    // Set before the call below, which runs focusMoved at once; that keeps the flag while the
    // holder is the opener.
    m_returned = true;
    opener->forceActiveFocus(m_openerReason);
}
