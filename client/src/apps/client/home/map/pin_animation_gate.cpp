// SPDX-License-Identifier: MIT
#include "pin_animation_gate.h"

#include "components/software_paint_node.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// The OpenGL renderer the scene graph will draw with, read once from a context of its own.
QString pinAnimationGlRenderer()
{
    // The initialiser runs once, on the first call, and its result is kept for the life of the
    // process, even when it is empty.
    static const QString renderer = [] {
        // Tested first so that no OpenGL context is created where the scene graph does not draw
        // with OpenGL.
        if (softwareSceneGraphRequested() || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
            return QString();
        QOpenGLContext context;
        QOffscreenSurface surface;
        surface.create();
        // An empty name means unknown, and frameIntervalFor then goes by the backend name alone.
        if (!context.create() || !context.makeCurrent(&surface))
            return QString();
        // The query needs the current context and may give null. The text is copied into a QString
        // before the context is released.
        const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
        const QString text = name ? QString::fromLatin1(name) : QString();
        context.doneCurrent();
        return text;
    }();
    return renderer;
}

} // namespace

PinAnimationGate::PinAnimationGate(QQuickItem *parent) : QQuickItem(parent) {}

void PinAnimationGate::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    refresh();
}

int PinAnimationGate::frameInterval() const
{
    // A requested software scene graph is passed on as "software" regardless of the backend name
    // that Qt reports.
    return frameIntervalFor(softwareSceneGraphRequested() ? QStringLiteral("software")
                                                          : QQuickWindow::sceneGraphBackend(),
                            pinAnimationGlRenderer());
}

int PinAnimationGate::frameIntervalFor(const QString &sceneGraphBackend, const QString &glRenderer)
{
    // The backend name must match exactly, while the renderer name is searched without regard to
    // case: a renderer called "LLVMpipe" gives 100 ms, a name with none of these words 33 ms.
    const bool software = sceneGraphBackend == QLatin1String("software")
        || glRenderer.contains(QLatin1String("llvmpipe"), Qt::CaseInsensitive)
        || glRenderer.contains(QLatin1String("softpipe"), Qt::CaseInsensitive)
        || glRenderer.contains(QLatin1String("software"), Qt::CaseInsensitive);
    return software ? 100 : 33;
}

bool PinAnimationGate::shouldRun(bool active, bool itemVisible, QWindow::Visibility visibility)
{
    return active && itemVisible && visibility != QWindow::Hidden && visibility != QWindow::Minimized;
}

void PinAnimationGate::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // The window is swapped before refresh runs, so refresh reads the visibility of the new one.
    // When the item leaves its scene the window is null.
    if (change == ItemSceneChange)
        watch(value.window);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        refresh();
}

void PinAnimationGate::watch(QQuickWindow *window)
{
    // Without this, the window the item has left would still trigger refresh.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &PinAnimationGate::refresh);
}

void PinAnimationGate::refresh()
{
    // An item without a window does not run, whatever its other flags say.
    const bool run = m_window && shouldRun(m_active, isVisible(), m_window->visibility());
    // Signals only a real change: going from windowed to maximised while running emits nothing.
    if (run == m_running)
        return;
    m_running = run;
    emit runningChanged();
}
