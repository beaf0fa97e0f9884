// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

// Whether the one pin animation of a map may run: something asks for it (`active`) and the
// window is shown and not minimised. A hidden or minimised window costs no frames.
// `frameInterval` is the animation's step: about 30 frames a second, 10 where the window is
// drawn by the processor (software scene graph or a software OpenGL such as llvmpipe), where
// every step redraws the whole window at the cost of most of a core.
class PinAnimationGate : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(int frameInterval READ frameInterval CONSTANT)
public:
    explicit PinAnimationGate(QQuickItem *parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    bool isRunning() const { return m_running; }

    int frameInterval() const;

    static bool shouldRun(bool active, bool itemVisible, QWindow::Visibility visibility);
    // The step in ms for a scene graph backend ("software", or empty for the default) and an
    // OpenGL renderer name (empty when unknown).
    static int frameIntervalFor(const QString &sceneGraphBackend, const QString &glRenderer);

signals:
    void activeChanged();
    void runningChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void refresh();
    void watch(QQuickWindow *window);

    bool m_active = false;
    bool m_running = false;
    QPointer<QQuickWindow> m_window;
};
