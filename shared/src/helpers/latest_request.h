// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// "The latest request wins": each request takes a ticket when it starts, and its answer is
// applied only while no later request started and nothing dropped the running ones.
class LatestRequest {
public:
    class Ticket {
    public:
        Ticket() = default;

    private:
        friend class LatestRequest;
        explicit Ticket(quint64 value) : m_value(value) {}
        quint64 m_value = 0;
    };

    // Starts a request; every earlier ticket stops being current.
    Ticket start() { return Ticket(++m_counter); }
    // A ticket of the running requests without starting a new one: used by operations that
    // must not cancel each other but must all end with a drop().
    Ticket current() const { return Ticket(m_counter); }
    bool isCurrent(Ticket ticket) const { return ticket.m_value == m_counter; }
    // No running request's answer is applied any more.
    void drop() { ++m_counter; }

private:
    quint64 m_counter = 0;
};
