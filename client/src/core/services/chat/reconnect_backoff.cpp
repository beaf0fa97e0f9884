// SPDX-License-Identifier: MIT
#include "reconnect_backoff.h"

#include <QRandomGenerator>

#include <algorithm>

ReconnectBackoff::ReconnectBackoff(std::function<double()> random) : m_random(std::move(random))
{
    if (!m_random)
        m_random = [] { return QRandomGenerator::global()->generateDouble(); };
}

int ReconnectBackoff::nextDelayMs()
{
    // 3, 6, 12, 24, 48, then 60 s.
    const int doublings = std::min(m_attempts, 5);
    const int base = std::min(maxDelayMs, firstDelayMs << doublings);
    ++m_attempts;
    const double r = std::clamp(m_random(), 0.0, 1.0);
    // With a base of 12000 and r at 0.5 the wait is 12000 + 3000 = 15000 ms; with 48000 and 0.9
    // the sum of 69600 is cut to 60000.
    return std::min(maxDelayMs, base + int(r * (base / 2)));
}
