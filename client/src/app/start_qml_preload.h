// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointer>
#include <QUrl>

#include <functional>

class QObject;
class QQmlComponent;
class QQmlEngine;

// Has the engine's loader thread read and resolve the QML files of the first screen (the shell,
// the root frame and the home page of the window's width class) while the window's thread draws
// the splash and starts the services. Loaded one after another when the view tree is made, the
// window's thread waited for the loader at each file and the loader for the window's thread at
// each module's set-up. What is loaded here stays in the engine's cache, so the view tree's
// own loads find it done.
class StartQmlPreload {
public:
    StartQmlPreload(QQmlEngine *engine, double windowWidth);
    ~StartQmlPreload();

    // The first screen's files for a window of this width, in the order they are made.
    static QList<QUrl> files(double windowWidth);

    // Has `then` called in `context`'s turn of the event loop once the root frame's file (the
    // shell) is read, and says whether it will: false when it is read already.
    bool whenShellRead(QObject *context, std::function<void()> then) const;

private:
    // Children of the engine: a start ended before the first page (the window closed on the
    // splash) may leave them to the engine, which goes first.
    QList<QPointer<QQmlComponent>> m_loads;
};
