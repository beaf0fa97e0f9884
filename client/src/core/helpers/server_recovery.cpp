// SPDX-License-Identifier: MIT
#include "server_recovery.h"

#include "helpers/application_end.h"

#include <QPointer>
#include <algorithm>

// Counts the waits of failed loads and drives one single-shot timer that runs out into tick(). The
// first hold() arms it and the last release() stops it, while tick() and answered() emit due() and
// re-arm it only if waits remain and no hold() has armed it meanwhile. Both set the delay before
// emitting, because a slot that releases and holds again inside due() starts the timer with the
// delay then in force.
ServerRecovery &ServerRecovery::instance()
{
    static QPointer<ServerRecovery> recovery;
    if (!recovery)
        recovery = ApplicationEnd::owned(new ServerRecovery);
    return *recovery;
}

ServerRecovery::ServerRecovery()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ServerRecovery::tick);
}

bool ServerRecovery::awaitsServer(const FailureStatus &failure)
{
    switch (failure.kind()) {
    case FailureStatus::Kind::Offline:
    case FailureStatus::Kind::Unreachable:
    case FailureStatus::Kind::TimedOut:
        return true;
    case FailureStatus::Kind::Default:
    case FailureStatus::Kind::Message:
        break;
    }
    return false;
}

void ServerRecovery::hold()
{
    if (m_waiting++ == 0)
        m_timer.start(m_delay);
}

void ServerRecovery::release()
{
    // A release without a matching hold is ignored, so the count stays at zero or above.
    if (m_waiting == 0 || --m_waiting > 0)
        return;
    // The delay grows on: a page loading again releases its wait and, failing, holds it anew.
    m_timer.stop();
}

void ServerRecovery::follow(bool &held, bool wanted)
{
    if (held == wanted)
        return;
    held = wanted;
    if (wanted)
        hold();
    else
        release();
}

void ServerRecovery::answered()
{
    emit reached();
    if (m_waiting == 0)
        return;
    m_delay = m_first;
    m_timer.stop();
    emit due();
    // The holders that still wait (their loads failed again at once) wait from the start.
    if (m_waiting > 0 && !m_timer.isActive())
        m_timer.start(m_delay);
}

void ServerRecovery::tick()
{
    // With the default delays the waits last 3000, 6000, 12000, 24000 and then 30000 ms, as 48000
    // is cut to the longest.
    m_delay = std::min(m_delay * 2, m_longest);
    emit due();
    if (m_waiting > 0 && !m_timer.isActive())
        m_timer.start(m_delay);
}

void ServerRecovery::setDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest)
{
    m_first = first;
    m_longest = longest;
    m_delay = first;
    if (m_timer.isActive())
        m_timer.start(m_delay);
}
