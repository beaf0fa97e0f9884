// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One running client per user: the first instance listens on a local socket;
// a later one hands over its link (if any) and asks it to come to the front.
// The socket lives where only its user can reach it: a full path in the per-user runtime
// folder (or a 0700 folder of our own) on Unix, a pipe named after the user's SID on Windows,
// claimed with the first-instance flag so that no other user can create it first. On Linux
// and Windows both ends also check that the peer runs as the same user.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString key = defaultKey(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // The server name of this user's client.
    static QString defaultKey();
    // Unix: $XDG_RUNTIME_DIR when it is ours and 0700, else a 0700 folder of our own under the
    // user's cache folder; empty when neither can be had.
    static QString runtimeFolder();

    // True when no other instance answers; this one then starts listening.
    bool isFirstInstance();
    bool isListening() const;

    // Asks the running instance to come to the front, handing over `link`.
    // Returns an empty text on success, the error otherwise.
    QString focusRunningInstance(const QString &link = {});

    // A request line longer than this is dropped with its connection.
    static constexpr qint64 kMaxLineBytes = 64 * 1024;
    // A connection that sends nothing for this long is closed.
    static constexpr int kIdleTimeoutMs = 2000;

signals:
    // In the running instance: another start asked for the front, with its link.
    void focusRequested(const QString &link);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);

    QString m_key;
    QLocalServer *m_server = nullptr;
};
