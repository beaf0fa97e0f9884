// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One running client per user: the first instance listens on a local socket;
// a later one hands over its link (if any) and asks it to come to the front.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString key = defaultKey(), QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString defaultKey();

    // True when no other instance answers; this one then starts listening.
    bool isFirstInstance();

    // Asks the running instance to come to the front, handing over `link`.
    // Returns an empty text on success, the error otherwise.
    QString focusRunningInstance(const QString &link = {});

signals:
    // In the running instance: another start asked for the front, with its link.
    void focusRequested(const QString &link);

private:
    void onNewConnection();

    QString m_key;
    QLocalServer *m_server = nullptr;
};
