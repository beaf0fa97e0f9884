// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

// What a screen keeps of a failure: its kind, and what it needs to say it. The text is made
// when it is read, so a failure shown while the language changes is shown in the new one.
// A server that cannot be reached, a network that is down and a server that did not answer
// in time each have a text of their own that names the server; any other failure shows its
// own message (the back end's, a refusal's), or the default text when it has none.
class FailureStatus {
public:
    enum class Kind { Default, Message, Offline, Unreachable, TimedOut };

    // The default text ("Failure_Something_went_wrong").
    FailureStatus() = default;
    // A failure caught by a caller: any error, by the message rule (not a Failure: the default).
    static FailureStatus of(std::exception_ptr error);
    static FailureStatus of(const std::exception &error);
    // A failure whose text is already known (the back end's message, a text made here).
    static FailureStatus withText(QString text);

    Kind kind() const { return m_kind; }
    // The server a connection failure names (host, and port when the address had one).
    const QString &server() const { return m_server; }
    // The text of a Message failure.
    const QString &message() const { return m_message; }
    // The text for the user in the language current now.
    QString text() const;

    bool operator==(const FailureStatus &) const = default;

private:
    FailureStatus(Kind kind, QString server, QString message)
        : m_kind(kind), m_server(std::move(server)), m_message(std::move(message))
    {
    }

    Kind m_kind = Kind::Default;
    QString m_server;
    QString m_message;
};

size_t qHash(const FailureStatus &status, size_t seed = 0);
