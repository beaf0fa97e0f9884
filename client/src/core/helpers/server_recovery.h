// SPDX-License-Identifier: MIT
#pragma once

#include "services/failures/failure_status.h"

#include <QObject>
#include <QTimer>

#include <chrono>

// The one clock by which what could not reach the server loads again by itself. A load that
// failed because the server could not be reached, the network was down or the server did not
// answer in time holds a wait here; the waits are ended together, by a load that reached the
// server (answered) or else by a tick after a growing delay (first, then doubled up to the
// longest), and each holder then loads again. The delay starts over once a load reached the server.
class ServerRecovery : public QObject {
    Q_OBJECT
public:
    static ServerRecovery &instance();

    // A failure that passes by itself once the server answers again.
    static bool awaitsServer(const FailureStatus &failure);

    // One more wait, until release(); the clock runs while any is held.
    void hold();
    void release();
    // A holder's wait follows `wanted`: held or released only when it changes (`held` is the
    // holder's own record of it).
    void follow(bool &held, bool wanted);
    int waiting() const { return m_waiting; }
    // A load reached the server: the waits end now.
    void answered();

    // Tests: shorter delays; the clock running now restarts with the first one.
    void setDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest);
    std::chrono::milliseconds nextDelay() const { return m_delay; }
    static constexpr std::chrono::milliseconds defaultFirstDelay{3000};
    static constexpr std::chrono::milliseconds defaultLongestDelay{30000};

signals:
    // Every holder loads again now.
    void due();
    // A load reached the server, whether or not anything waited.
    void reached();

private:
    ServerRecovery();
    void tick();

    QTimer m_timer;
    int m_waiting = 0;
    std::chrono::milliseconds m_first = defaultFirstDelay;
    std::chrono::milliseconds m_longest = defaultLongestDelay;
    std::chrono::milliseconds m_delay = defaultFirstDelay;
};
