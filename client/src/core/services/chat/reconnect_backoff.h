// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// How long a listener waits before registering again on a chat socket that ended: 3 s, doubled
// after each attempt up to 60 s, plus a random part of up to half again (never above 60 s), so
// that many clients dropped at once do not all come back at the same moment. Back to 3 s once
// the socket has shown it is alive.
class ReconnectBackoff {
public:
    static constexpr int firstDelayMs = 3000;
    static constexpr int maxDelayMs = 60000;

    // `random` gives a number in [0, 1); none: the system's generator.
    explicit ReconnectBackoff(std::function<double()> random = {});

    // The delay before the next attempt; counts the attempt.
    int nextDelayMs();
    void reset() { m_attempts = 0; }
    int attempts() const { return m_attempts; }

private:
    std::function<double()> m_random;
    int m_attempts = 0;
};
