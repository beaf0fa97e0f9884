// SPDX-License-Identifier: MIT
#include "home_map_drawn_watch.h"

#include "map/map_marker_layer.h"
#include "map/tile_map.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>

namespace {

bool layerShowsPins(QQuickItem *item)
{
    if (auto *layer = qobject_cast<MapMarkerLayer *>(item);
        layer && layer->isVisible() && layer->visibleMarkerCount() + layer->visibleClusterCount() > 0)
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](QQuickItem *child) { return layerShowsPins(child); });
}

} // namespace

bool HomeMapDrawnWatch::showsPins(QQuickItem *root)
{
    if (!root || !root->isVisible())
        return false;
    if (root->objectName() == QLatin1String("homeMap"))
        return layerShowsPins(root);
    const auto children = root->childItems();
    return std::any_of(children.begin(), children.end(), [](QQuickItem *child) { return showsPins(child); });
}

HomeMapDrawnWatch::HomeMapDrawnWatch(QQuickWindow *window, std::function<void()> drawn, QObject *parent)
    : QObject(parent), m_window(window), m_drawn(std::move(drawn))
{
    if (!window)
        return;
    // Checked while a frame takes its copy of the items (the GUI thread waits meanwhile): the
    // frame that follows a positive check carries the pins.
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this, window] {
            if (!m_inFrame)
                m_inFrame = showsPins(window->contentItem());
        },
        Qt::DirectConnection);
    // At the swap itself when the window's thread draws (the software renderer): queued, it
    // waited behind the next frame, which the pins' pulse asks for at once. A render thread
    // hands it over to the window's thread.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, window] {
            if (!m_inFrame || !m_drawn)
                return;
            auto drawnNow = std::exchange(m_drawn, nullptr);
            if (QThread::currentThread() == window->thread())
                drawnNow();
            else
                QMetaObject::invokeMethod(this, std::move(drawnNow), Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}
