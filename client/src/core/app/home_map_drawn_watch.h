// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>

class QQuickItem;
class QQuickWindow;

// Calls `drawn` once, on the window's thread, at the swap of the first frame of `window` that
// shows pins on the home map (its marker layer lays out at least one marker or group): the
// moment a user sees a usable map.
// The client arms it when TASKLORA_QUIT_AFTER_HOME_MAP is set, so that start-up up to a drawn
// map can be timed as a whole process.
class HomeMapDrawnWatch : public QObject {
    Q_OBJECT
public:
    HomeMapDrawnWatch(QQuickWindow *window, std::function<void()> drawn, QObject *parent = nullptr);

    // Whether the tree under `root` holds a visible item named "homeMap" whose marker layer
    // shows markers or groups.
    static bool showsPins(QQuickItem *root);

private:
    QPointer<QQuickWindow> m_window;
    std::function<void()> m_drawn;
    std::atomic<bool> m_inFrame = false;
};
