// SPDX-License-Identifier: MIT
#pragma once

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// Threads that run `read` over and over until this goes: the other side of a race with the
// test's own thread.
class BusyReaders {
public:
    BusyReaders(int count, const std::function<void()> &read)
    {
        for (int i = 0; i < count; ++i) {
            m_threads.emplace_back(QThread::create([this, read] {
                while (!m_stop.load(std::memory_order_relaxed))
                    read();
            }));
            m_threads.back()->start();
        }
    }
    ~BusyReaders()
    {
        m_stop = true;
        for (const std::unique_ptr<QThread> &thread : m_threads)
            thread->wait();
    }
    BusyReaders(const BusyReaders &) = delete;
    BusyReaders &operator=(const BusyReaders &) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::unique_ptr<QThread>> m_threads;
};
