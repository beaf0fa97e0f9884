// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QQuickItem;

// Runs `action` once, after the next frame of the item's window has been drawn (after the
// item's first window when it has none yet). Nothing runs once `context` is gone.
void runAfterNextFrame(QQuickItem *item, QObject *context, std::function<void()> action);
