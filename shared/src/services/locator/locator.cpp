// SPDX-License-Identifier: MIT
#include "locator.h"

#include <QCoreApplication>

Locator &Locator::instance()
{
    static Locator locator;
    // What it holds (network managers and their threads above all) ends with the application
    // object, not after it: a network thread left running to the end of the process could take
    // an event (a connection the server closed) once that object is gone, and crash.
    static const bool releasedWithTheApplication = [] {
        qAddPostRoutine([] { Locator::instance().reset(); });
        return true;
    }();
    Q_UNUSED(releasedWithTheApplication);
    return locator;
}

QCoro::Task<> Locator::ensureAllReady()
{
    // Registrations made while waiting are awaited too.
    while (!m_pending.empty()) {
        QCoro::Task<> task = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        co_await task;
    }
}

void Locator::reset()
{
    m_entries.clear();
    m_pending.clear();
}
