// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Gives the keyboard back to what opened a popup once the popup has closed. Qt hands the
// focus of a closing popup (a dialog, a menu, the file dialog, the place picker) to the
// window's root, where the next Tab starts the order over from the top: this watches the
// window's focus and, when a popup leaves it nowhere, returns it to the item outside any popup
// that held it last, with the same reason (a control reached with Tab shows its ring again).
// An item that is gone, hidden or disabled by then gets nothing.
class FocusReturn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
public:
    explicit FocusReturn(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    // The item is inside a popup (it lies in the window's overlay).
    static bool inPopup(const QQuickItem *item);

signals:
    void windowChanged();

private:
    void focusMoved();
    void giveBack();
    bool nowhere(const QQuickItem *item) const;

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_watch;
    // The last holder of the focus outside popups, and how it got it.
    QPointer<QQuickItem> m_opener;
    Qt::FocusReason m_openerReason = Qt::OtherFocusReason;
    QPointer<QQuickItem> m_holder;
    // Given back after a popup, until the focus moves on: a popup's exit ends by taking the focus
    // to the root once more.
    bool m_returned = false;
    bool m_queued = false;
};
