// SPDX-License-Identifier: MIT
#include "pin_animation_gate.h"

#include <QQuickWindow>

PinAnimationGate::PinAnimationGate(QQuickItem *parent) : QQuickItem(parent) {}

void PinAnimationGate::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    refresh();
}

bool PinAnimationGate::shouldRun(bool active, bool itemVisible, QWindow::Visibility visibility)
{
    return active && itemVisible && visibility != QWindow::Hidden && visibility != QWindow::Minimized;
}

void PinAnimationGate::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        watch(value.window);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        refresh();
}

void PinAnimationGate::watch(QQuickWindow *window)
{
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &PinAnimationGate::refresh);
}

void PinAnimationGate::refresh()
{
    const bool run = m_window && shouldRun(m_active, isVisible(), m_window->visibility());
    if (run == m_running)
        return;
    m_running = run;
    emit runningChanged();
}
