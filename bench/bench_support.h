// SPDX-License-Identifier: MIT
// Small helpers the whole-program benchmarks share.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>

#include <malloc.h>
#include <unistd.h>

#include <functional>

namespace bench {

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

} // namespace bench
