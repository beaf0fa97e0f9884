// SPDX-License-Identifier: MIT
#include "locator.h"

Locator &Locator::instance()
{
    static Locator locator;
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
