// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

// Voice messages of the back end, downloaded once into the signed-in user's picture cache
// folder (owner-only, emptied when that user signs out) and played from there. The bearer
// goes in the "Authorization" header, only to the back end's own origin, never in the address.
// One per signed-in user's scope, which deletes it (and its downloads) with the user.
class VoiceMediaCache : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString backendBase; // the back end's web base
        std::function<QString()> token; // the current access token
        QString userId; // the scope's user, whose folder it fills
        QString cacheRoot; // one folder per user below it
        qint64 maxBytes = 20 * 1024 * 1024;
        int timeoutMs = 30000;
    };

    explicit VoiceMediaCache(Settings settings, QObject *parent = nullptr);
    ~VoiceMediaCache() override;

    // The file of `url` already in the current user's folder, else empty.
    QString cachedFile(const QUrl &url) const;
    // Downloads `url` unless on its way; `fetched` follows.
    void fetch(const QUrl &url);
    // The user's folder; empty without a user.
    QString currentFolder() const;

signals:
    // `filePath` is empty when the download failed.
    void fetched(const QUrl &url, const QString &filePath);

private:
    QCoro::Task<> download(QUrl url);
    QString fileFor(const QUrl &url, const QString &folder) const;

    Settings m_settings;
    QNetworkAccessManager *m_network = nullptr;
    QSet<QUrl> m_loading;
};
