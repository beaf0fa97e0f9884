// SPDX-License-Identifier: MIT
// Small helpers the whole-program benchmarks share.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <functional>

namespace bench {

// Visits an item and everything below it (a QQuickItem, or any type with childItems()).
template<typename Item, typename Visit> void walkItems(Item *item, const Visit &visit)
{
    visit(item);
    for (Item *child : item->childItems())
        walkItems(child, visit);
}

// Resident memory in MiB, or -1. With `trimFirst` the allocator hands its free pages back
// first, so that the figure shows what is held rather than what the heap happened to keep.
inline double residentMiB(bool trimFirst = true)
{
    if (trimFirst)
        malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

// Runs the event loop in slices of `sliceMs` until `done` or `ms` have passed; false on time-out.
inline bool waitFor(const std::function<bool()> &done, int ms, int sliceMs = 20)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
    }
    return true;
}

// The thread's processor time (its page faults included): on a shared machine the wall clock
// also counts the time other programs had the processor.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock, duration>;
    static time_point now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(qint64(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

} // namespace bench
