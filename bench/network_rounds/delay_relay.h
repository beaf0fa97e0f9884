// SPDX-License-Identifier: MIT
// A TCP relay on loopback that holds every chunk a fixed time each way, in front of one port:
// what a back end a given round trip away looks like to the client. A new connection's first
// bytes wait one round trip more (its handshake). The relay runs on a thread of its own, so that
// a busy window thread delays no chunk, and logs every HTTP request with its timing.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <vector>

namespace relay {

// Milliseconds on one clock shared by the relay and the program timing the client.
double nowMs();

struct LoggedRequest {
    int connection = 0;
    QByteArray method;
    QByteArray path; // without the query
    QByteArray query;
    double sentMs = 0; // the request's first bytes reached the relay
    double answeredMs = -1; // the answer's first bytes were handed to the client; -1: none yet
    bool firstOnConnection = false;
    // Its first bytes came before the connection's handshake would have ended.
    bool waitedForHandshake = false;
    bool websocket = false;
};

class DelayRelay {
public:
    // Relays 127.0.0.1:<port()> to 127.0.0.1:`target`, holding each chunk `oneWayMs`.
    DelayRelay(quint16 target, int oneWayMs);
    ~DelayRelay();
    DelayRelay(const DelayRelay &) = delete;
    DelayRelay &operator=(const DelayRelay &) = delete;

    quint16 port() const { return m_port; }
    int oneWayMs() const { return m_oneWayMs; }
    std::vector<LoggedRequest> log() const;
    int connectionsOpened() const;

    // Called on the relay's thread.
    void record(const LoggedRequest &request);
    void answered(int connection, double atMs);
    void opened();

private:
    int m_oneWayMs;
    quint16 m_port = 0;
    QThread m_thread;
    QObject *m_context = nullptr;
    QObject *m_server = nullptr;
    mutable QMutex m_mutex;
    std::vector<LoggedRequest> m_log;
    int m_connections = 0;
};

} // namespace relay
