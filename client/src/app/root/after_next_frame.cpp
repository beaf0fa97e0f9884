// SPDX-License-Identifier: MIT
#include "after_next_frame.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Postpones an action until a window has presented a frame: an item already in a window arms that
// window at once, otherwise its window change is awaited first.
void armOn(QQuickWindow *window, QObject *context, std::function<void()> action)
{
    // The swap may be signalled from the render thread; queuing runs the action in the context's
    // thread, and single-shot ends the connection after one frame.
    QObject::connect(window, &QQuickWindow::frameSwapped, context, std::move(action),
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // An idle window swaps no frames, so one is requested.
    window->update();
}

} // namespace

void runAfterNextFrame(QQuickItem *item, QObject *context, std::function<void()> action)
{
    if (!item || !context)
        return;
    if (QQuickWindow *window = item->window()) {
        armOn(window, context, std::move(action));
        return;
    }
    // Shared, because the lambda needs the handle that connect() has yet to return.
    auto pending = std::make_shared<QMetaObject::Connection>();
    *pending = QObject::connect(item, &QQuickItem::windowChanged, context,
                                [pending, context, action = std::move(action)](QQuickWindow *window) {
                                    if (!window)
                                        return;
                                    QObject::disconnect(*pending);
                                    armOn(window, context, action);
                                });
}
