// SPDX-License-Identifier: MIT
#include "delay_relay.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>

namespace relay {

double nowMs()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count()) / 1000.0;
}

namespace {

// Reads HTTP/1.1 messages off one direction of a connection: each head's first line, then its
// body by Content-Length; after a switch of protocols (a websocket) nothing more is read.
class MessageReader {
public:
    struct Head {
        QByteArray firstLine;
        bool upgrade = false;
    };
    // Feeds bytes; calls `onHead` for each message head that begins in them.
    template<typename F> void feed(const QByteArray &bytes, F &&onHead)
    {
        if (m_raw)
            return;
        m_buffer += bytes;
        for (;;) {
            if (m_bodyLeft > 0) {
                const qint64 n = std::min<qint64>(m_bodyLeft, m_buffer.size());
                m_buffer.remove(0, n);
                m_bodyLeft -= n;
                if (m_bodyLeft > 0)
                    return;
            }
            if (!m_headBegun && !m_buffer.isEmpty()) {
                m_headBegun = true;
                m_headSeen = false;
            }
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            if (m_headBegun && !m_headSeen) {
                // The first line is known as soon as it has come; the head's end may come later.
                const qsizetype eol = m_buffer.indexOf("\r\n");
                if (eol < 0)
                    return;
                m_headSeen = true;
                m_pending.firstLine = m_buffer.left(eol);
            }
            if (end < 0)
                return;
            const QByteArray head = m_buffer.left(end).toLower();
            m_buffer.remove(0, end + 4);
            m_headBegun = false;
            Head done = m_pending;
            done.upgrade = head.contains("\r\nupgrade:");
            m_bodyLeft = 0;
            const qsizetype at = head.indexOf("\r\ncontent-length:");
            if (at >= 0) {
                const qsizetype from = at + qsizetype(qstrlen("\r\ncontent-length:"));
                const qsizetype to = head.indexOf("\r\n", from);
                m_bodyLeft = head.mid(from, to < 0 ? -1 : to - from).trimmed().toLongLong();
            }
            onHead(done);
            if (m_switches(done)) {
                m_raw = true;
                return;
            }
        }
    }
    std::function<bool(const Head &)> m_switches = [](const Head &) { return false; };

private:
    QByteArray m_buffer;
    Head m_pending;
    qint64 m_bodyLeft = 0;
    bool m_headBegun = false;
    bool m_headSeen = false;
    bool m_raw = false;
};

} // namespace

// One relayed connection: two sockets and a queue of held chunks each way.
class Pipe : public QObject {
public:
    Pipe(QObject *parent, DelayRelay *owner, int id, QTcpSocket *client, quint16 target, int oneWayMs)
        : QObject(parent), m_owner(owner), m_id(id), m_client(client), m_server(new QTcpSocket(this)),
          m_oneWay(oneWayMs), m_acceptedMs(nowMs())
    {
        m_client->setParent(this);
        m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_server->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_toServer.timer.setTimerType(Qt::PreciseTimer);
        m_toClient.timer.setTimerType(Qt::PreciseTimer);
        m_toServer.timer.setSingleShot(true);
        m_toClient.timer.setSingleShot(true);
        connect(&m_toServer.timer, &QTimer::timeout, this, [this] { flush(m_toServer, m_server, true); });
        connect(&m_toClient.timer, &QTimer::timeout, this, [this] { flush(m_toClient, m_client, false); });
        connect(m_client, &QTcpSocket::readyRead, this, [this] { take(m_client, m_toServer, true); });
        connect(m_server, &QTcpSocket::readyRead, this, [this] { take(m_server, m_toClient, false); });
        connect(m_client, &QTcpSocket::disconnected, this, [this] { closeAfter(m_toServer, m_server); });
        connect(m_server, &QTcpSocket::disconnected, this, [this] { closeAfter(m_toClient, m_client); });
        m_requests.m_switches = [](const MessageReader::Head &) { return false; };
        m_answers.m_switches = [](const MessageReader::Head &head) { return head.firstLine.contains(" 101 "); };
        m_server->connectToHost(QHostAddress::LocalHost, target);
    }

private:
    struct Queue {
        std::deque<std::pair<double, QByteArray>> chunks;
        QTimer timer;
        double lastDue = 0;
        bool closing = false;
    };

    void take(QTcpSocket *from, Queue &queue, bool toServer)
    {
        const QByteArray bytes = from->readAll();
        if (bytes.isEmpty())
            return;
        const double now = nowMs();
        double due = now + m_oneWay;
        if (toServer) {
            // The handshake: the connection is open one round trip after it was asked for.
            due = std::max(due, m_acceptedMs + 3.0 * m_oneWay);
            m_requests.feed(bytes, [&](const MessageReader::Head &head) {
                LoggedRequest r;
                r.connection = m_id;
                const QList<QByteArray> parts = head.firstLine.split(' ');
                r.method = parts.value(0);
                const QByteArray target = parts.value(1);
                const qsizetype mark = target.indexOf('?');
                r.path = mark < 0 ? target : target.left(mark);
                r.query = mark < 0 ? QByteArray() : target.mid(mark + 1);
                r.sentMs = now;
                r.firstOnConnection = !m_sentAny;
                r.waitedForHandshake = !m_sentAny && now < m_acceptedMs + 2.0 * m_oneWay;
                r.websocket = head.upgrade;
                m_sentAny = true;
                m_owner->record(r);
            });
        }
        // Chunks keep their order.
        due = std::max(due, queue.lastDue);
        queue.lastDue = due;
        queue.chunks.emplace_back(due, bytes);
        arm(queue);
    }

    void arm(Queue &queue)
    {
        if (queue.chunks.empty() || queue.timer.isActive())
            return;
        queue.timer.start(std::max(0, int(std::ceil(queue.chunks.front().first - nowMs()))));
    }

    void flush(Queue &queue, QTcpSocket *to, bool toServer)
    {
        const double now = nowMs();
        while (!queue.chunks.empty() && queue.chunks.front().first <= now + 0.5) {
            const QByteArray bytes = std::move(queue.chunks.front().second);
            queue.chunks.pop_front();
            if (!toServer)
                m_answers.feed(bytes, [&](const MessageReader::Head &) { m_owner->answered(m_id, now); });
            to->write(bytes);
        }
        to->flush();
        if (!queue.chunks.empty())
            arm(queue);
        else if (queue.closing)
            to->disconnectFromHost();
    }

    void closeAfter(Queue &queue, QTcpSocket *to)
    {
        queue.closing = true;
        if (queue.chunks.empty())
            to->disconnectFromHost();
        if (m_client->state() == QAbstractSocket::UnconnectedState
            && m_server->state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    }

    DelayRelay *m_owner;
    int m_id;
    QTcpSocket *m_client;
    QTcpSocket *m_server;
    int m_oneWay;
    double m_acceptedMs;
    bool m_sentAny = false;
    Queue m_toServer;
    Queue m_toClient;
    MessageReader m_requests;
    MessageReader m_answers;
};

class RelayServer : public QTcpServer {
public:
    RelayServer(DelayRelay *owner, quint16 target, int oneWayMs) : m_owner(owner), m_target(target), m_oneWay(oneWayMs)
    {
    }

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *client = new QTcpSocket;
        client->setSocketDescriptor(handle);
        m_owner->opened();
        new Pipe(this, m_owner, ++m_next, client, m_target, m_oneWay);
    }

private:
    DelayRelay *m_owner;
    quint16 m_target;
    int m_oneWay;
    int m_next = 0;
};

DelayRelay::DelayRelay(quint16 target, int oneWayMs) : m_oneWayMs(oneWayMs)
{
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_context,
        [this, target] {
            auto *server = new RelayServer(this, target, m_oneWayMs);
            if (server->listen(QHostAddress::LocalHost, 0))
                m_port = server->serverPort();
            m_server = server;
        },
        Qt::BlockingQueuedConnection);
}

DelayRelay::~DelayRelay()
{
    QObject *server = m_server;
    QMetaObject::invokeMethod(
        m_context,
        [server] {
            // The pipes go with it.
            delete server;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_context;
}

std::vector<LoggedRequest> DelayRelay::log() const
{
    QMutexLocker lock(&m_mutex);
    return m_log;
}

int DelayRelay::connectionsOpened() const
{
    QMutexLocker lock(&m_mutex);
    return m_connections;
}

void DelayRelay::record(const LoggedRequest &request)
{
    QMutexLocker lock(&m_mutex);
    m_log.push_back(request);
}

void DelayRelay::answered(int connection, double atMs)
{
    QMutexLocker lock(&m_mutex);
    for (LoggedRequest &r : m_log) {
        if (r.connection == connection && r.answeredMs < 0) {
            r.answeredMs = atMs;
            return;
        }
    }
}

void DelayRelay::opened()
{
    QMutexLocker lock(&m_mutex);
    ++m_connections;
}

} // namespace relay
