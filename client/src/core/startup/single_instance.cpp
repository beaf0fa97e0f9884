// SPDX-License-Identifier: MIT
#include "single_instance.h"

#include "services/logger/logger.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_WIN
#include "windows_pipe_guard.h"

#include <sddl.h>
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {
// The local socket answers at once or not at all; this only bounds a stuck peer.
constexpr int kConnectTimeoutMs = 1000;
constexpr QByteArrayView kFocusCommand = "focus ";

#ifdef Q_OS_WIN
QString currentUserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(qsizetype(size), '\0');
    QString sid;
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        LPWSTR text = nullptr;
        if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text)) {
            sid = QString::fromWCharArray(text);
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return sid;
}
#else
constexpr QFileDevice::Permissions kOthersMask = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

bool isPrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() && info.ownerId() == uint(getuid())
        && (info.permissions() & kOthersMask) == 0;
}
#endif

// The peer of a connected local socket runs as this user (Linux and Windows check; elsewhere
// the private folder already keeps others out). `peerIsServer`: this end is the client.
bool peerIsSameUser(const QLocalSocket &socket, bool peerIsServer)
{
#ifdef Q_OS_WIN
    const HANDLE pipe = HANDLE(socket.socketDescriptor());
    return peerIsServer ? WindowsPipeGuard::serverIsSameUser(pipe) : WindowsPipeGuard::clientIsSameUser(pipe);
#elif defined(Q_OS_LINUX)
    Q_UNUSED(peerIsServer);
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
#else
    Q_UNUSED(socket);
    Q_UNUSED(peerIsServer);
    return true;
#endif
}

} // namespace

SingleInstance::SingleInstance(QString key, QObject *parent) : QObject(parent), m_key(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runtimeFolder()
{
#ifdef Q_OS_WIN
    return {};
#else
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && isPrivateFolder(xdg))
        return QDir(xdg).absolutePath();
    // Never a shared temp folder: a folder of our own that only we can enter.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    const QString own = base + QStringLiteral("/tasklora-runtime");
    if (!QDir().mkpath(own))
        return {};
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return isPrivateFolder(own) ? QDir(own).absolutePath() : QString();
#endif
}

QString SingleInstance::defaultKey()
{
#ifdef Q_OS_WIN
    // A pipe name holding the user's SID: another user's pipe never has our name.
    return QStringLiteral("tasklora-client-") + currentUserSid();
#else
    const QString folder = runtimeFolder();
    // Without a private folder there is no safe place: the name of a socket nobody can own
    // makes this run the first (and lone) instance.
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/tasklora-client.socket");
#endif
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstance::isFirstInstance()
{
    if (m_server)
        return true;
    m_server = new QLocalServer(this);
    if (m_key.isEmpty()) {
        tasklora::Logger::warning(
            QStringLiteral("No private runtime folder: running without the single-instance check"));
        return true;
    }
    QLocalSocket probe;
    probe.connectToServer(m_key);
    if (probe.waitForConnected(kConnectTimeoutMs)) {
        const bool ours = peerIsSameUser(probe, true);
        probe.disconnectFromServer();
        if (ours)
            return false;
    }
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
#ifdef Q_OS_WIN
    // Another user may have created a pipe of our name first: then it is not ours to serve.
    const HANDLE claim
        = WindowsPipeGuard::claimFirstInstance(QStringLiteral("\\\\.\\pipe\\%1").arg(m_key).toStdWString());
    if (claim == INVALID_HANDLE_VALUE) {
        tasklora::Logger::warning(
            QStringLiteral("The single-instance pipe is taken: running without the single-instance check"));
        return true;
    }
    const bool listening = m_server->listen(m_key);
    CloseHandle(claim);
    if (!listening)
        tasklora::Logger::warning(QStringLiteral("The single-instance pipe could not be opened: ")
                                  + m_server->errorString());
#else
    if (!m_server->listen(m_key)) {
        // A stale socket file of a crashed run: nobody of ours answered, so take it over.
        QLocalServer::removeServer(m_key);
        if (!m_server->listen(m_key))
            tasklora::Logger::warning(QStringLiteral("The single-instance socket could not be opened: ")
                                      + m_server->errorString());
    }
#endif
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

QString SingleInstance::focusRunningInstance(const QString &link)
{
    if (m_key.isEmpty())
        return QStringLiteral("No running instance");
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return socket.errorString();
    // The link may carry a token: it goes only to our own user's instance.
    if (!peerIsSameUser(socket, true))
        return QStringLiteral("The running instance belongs to another user");
    QByteArray line = QByteArray(kFocusCommand.data(), kFocusCommand.size()) + link.toUtf8();
    line.replace('\n', ' ');
    socket.write(line.left(kMaxLineBytes - 1) + '\n');
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return socket.errorString();
    socket.disconnectFromServer();
    return {};
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(*socket, false)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(kMaxLineBytes + 1);
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(kIdleTimeoutMs);
        connect(idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
        idle->start();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, idle] {
            idle->start();
            onReadyRead(socket);
        });
    }
}

void SingleInstance::onReadyRead(QLocalSocket *socket)
{
    // One line per connection, at most kMaxLineBytes; more ends the connection.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= kMaxLineBytes)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(kMaxLineBytes + 1);
    socket->disconnect(this);
    socket->disconnectFromServer();
    if (!line.endsWith('\n'))
        return;
    const QByteArray command = QByteArray(kFocusCommand.data(), kFocusCommand.size()).trimmed();
    const QByteArray trimmed = line.trimmed();
    if (trimmed == command || trimmed.startsWith(command + ' '))
        emit focusRequested(QString::fromUtf8(trimmed.mid(command.size()).trimmed()));
}
