// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// Turns the end of a QML dialog (its own signal, or its item going away) into one typed
// signal a coroutine can await.
class DialogResultBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Watches `dialog`: its destruction ends it with nothing chosen.
    void watch(QObject *dialog)
    {
        connect(dialog, &QObject::destroyed, this, [this] { finish(QVariant()); });
    }

public slots:
    void finish(const QVariant &files)
    {
        if (m_done)
            return;
        m_done = true;
        QStringList paths;
        for (const QVariant &v : files.toList()) {
            const QUrl url = v.toUrl();
            paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        }
        emit done(paths);
    }
    void close() { finish(QVariant()); }

signals:
    void done(const QStringList &paths);

private:
    bool m_done = false;
};
