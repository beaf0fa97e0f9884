// SPDX-License-Identifier: MIT
#include "running_thread_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kDeleteRetryMs = 1;

class RunningThreadDeleteGuard final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        auto *thread = qobject_cast<QThread *>(watched);
        if (!thread || !thread->isRunning())
            return false;
        // Asked again shortly: a thread counts as running until its finish has run whole, even
        // after it signalled `finished`.
        QTimer::singleShot(kDeleteRetryMs, thread, [thread] { thread->deleteLater(); });
        return true;
    }
};

} // namespace

void RunningThreadGuard::install()
{
    static RunningThreadDeleteGuard *guard = nullptr;
    if (guard || !QCoreApplication::instance())
        return;
    guard = new RunningThreadDeleteGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}
