// SPDX-License-Identifier: MIT
#pragma once

#include <coroutine>
#include <deque>

// A lock for coroutines on one event loop: waiters get it in the order they asked.
// co_await lock.acquire(); ... lock.release();  (or hold an AsyncFifoLock::Guard)
class AsyncFifoLock {
public:
    class Awaiter {
    public:
        explicit Awaiter(AsyncFifoLock &lock) : m_lock(lock) {}
        bool await_ready() noexcept
        {
            if (m_lock.m_locked)
                return false;
            m_lock.m_locked = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> handle) { m_lock.m_waiters.push_back(handle); }
        void await_resume() noexcept {}

    private:
        AsyncFifoLock &m_lock;
    };

    class Guard {
    public:
        explicit Guard(AsyncFifoLock &lock) : m_lock(&lock) {}
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        ~Guard() { m_lock->release(); }

    private:
        AsyncFifoLock *m_lock;
    };

    Awaiter acquire() { return Awaiter(*this); }
    // Hands the lock to the oldest waiter (resumed from the event loop), or frees it.
    void release();
    bool isLocked() const { return m_locked; }
    std::size_t waiting() const { return m_waiters.size(); }

private:
    bool m_locked = false;
    std::deque<std::coroutine_handle<>> m_waiters;
};
