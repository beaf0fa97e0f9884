// SPDX-License-Identifier: MIT
#pragma once

#include "services/http/transfer_guard.h"
#include "tile_coverage.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the map's tiles from "{server}/tile/{z}/{x}/{y}.png" through a disk cache and
// keeps the decoded ones in memory. A tile that failed is not asked for again until
// clearFailed() or retryFailed(), except one that got no answer at all (timed out, no
// connection): that one is asked again as soon as another tile is answered, the server being
// back.
class TileFetcher : public QObject {
    Q_OBJECT

public:
    explicit TileFetcher(const QByteArray &userAgent, QObject *parent = nullptr);
    ~TileFetcher() override;

    // Drops every tile of the previous server.
    void setServer(const QString &url);
    // Cancels transfers for tiles no longer wanted and starts the missing ones.
    void want(const std::vector<TileDraw> &tiles);
    // Forgets the failures; the next want() asks for those tiles again.
    void clearFailed() { m_failed.clear(); }
    // Asks again at once for every wanted tile that failed.
    void retryFailed();

    bool has(const TileId &id) const { return m_images.contains(id); }
    const QImage *image(const TileId &id) const { return m_images.object(id); }
    // Transfers, and answers being decoded.
    int pendingCount() const { return int(m_pending.size() + m_decoding.size()); }
    int loadedCount() const { return m_images.size(); }
    // Wanted tiles still to come: under way, or given up for time and asked again once the
    // server answers.
    int awaitedCount() const;

signals:
    // A transfer ended, with or without an image.
    void tileFinished();

private:
    enum class Failure {
        TimedOut, // no answer within the time-out
        NoAnswer, // no connection, or the connection dropped
        Refused, // answered with an error, or with no picture, or too large
    };

    void request(const TileId &id);
    // Asks again for the wanted tiles that failed in one of `failures`.
    void askAgain(std::initializer_list<Failure> failures);
    // `cut`: why the transfer was cut for time or size, if it was.
    void onFinished(QNetworkReply *reply, const TileId &id, const TransferGuard::Cut &cut);
    void drop(QNetworkReply *reply);

    QByteArray m_userAgent;
    QString m_server;
    QNetworkAccessManager *m_nam = nullptr;
    QCache<TileId, QImage> m_images;
    QHash<TileId, QNetworkReply *> m_pending;
    QSet<TileId> m_decoding;
    // The decodings of the current server report to it; another server replaces it.
    std::unique_ptr<QObject> m_decodeScope;
    QHash<TileId, Failure> m_failed;
    // The tiles of the last want().
    QSet<TileId> m_wanted;
};
