// SPDX-License-Identifier: MIT
#include "single_instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
// The local socket answers at once or not at all; this only bounds a stuck peer.
constexpr int kConnectTimeoutMs = 1000;
constexpr QByteArrayView kFocusCommand = "focus ";
} // namespace

SingleInstance::SingleInstance(QString key, QObject *parent) : QObject(parent), m_key(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultKey()
{
    // Per user: the socket lives in the user's runtime folder, named after the user.
    const QByteArray user = qgetenv("USER") + qgetenv("USERNAME");
    return QStringLiteral("tasklora-") +
           QString::fromLatin1(QCryptographicHash::hash(user, QCryptographicHash::Sha256).toHex().left(16));
}

bool SingleInstance::isFirstInstance()
{
    if (m_server)
        return true;
    QLocalSocket probe;
    probe.connectToServer(m_key);
    if (probe.waitForConnected(kConnectTimeoutMs)) {
        probe.disconnectFromServer();
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_key)) {
        // A stale socket file of a crashed run: nobody answered, so take it over.
        QLocalServer::removeServer(m_key);
        m_server->listen(m_key);
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

QString SingleInstance::focusRunningInstance(const QString &link)
{
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return socket.errorString();
    socket.write(QByteArray(kFocusCommand.data(), kFocusCommand.size()) + link.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return socket.errorString();
    socket.disconnectFromServer();
    return {};
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(64 * 1024).trimmed();
                if (line.startsWith(QByteArray(kFocusCommand.data(), kFocusCommand.size()).trimmed()))
                    emit focusRequested(QString::fromUtf8(line.mid(kFocusCommand.size() - 1).trimmed()));
            }
        });
    }
}
