// SPDX-License-Identifier: MIT
#include "async_fifo_lock.h"

#include <QTimer>

void AsyncFifoLock::release()
{
    if (m_waiters.empty()) {
        m_locked = false;
        return;
    }
    const std::coroutine_handle<> next = m_waiters.front();
    m_waiters.pop_front();
    // Resumed from the event loop, not from inside the releasing coroutine's stack.
    QTimer::singleShot(0, [next] { next.resume(); });
}
