// SPDX-License-Identifier: MIT
#pragma once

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
// keeps the decoded ones in memory. Tiles that failed are not asked for again until
// clearFailed().
class TileFetcher : public QObject {
    Q_OBJECT

public:
    explicit TileFetcher(const QByteArray &userAgent, QObject *parent = nullptr);
    ~TileFetcher() override;

    // Drops every tile of the previous server.
    void setServer(const QString &url);
    // Cancels transfers for tiles no longer wanted and starts the missing ones.
    void want(const std::vector<TileDraw> &tiles);
    void clearFailed() { m_failed.clear(); }

    bool has(const TileId &id) const { return m_images.contains(id); }
    const QImage *image(const TileId &id) const { return m_images.object(id); }
    // Transfers, and answers being decoded.
    int pendingCount() const { return int(m_pending.size() + m_decoding.size()); }
    int loadedCount() const { return m_images.size(); }

signals:
    // A transfer ended, with or without an image.
    void tileFinished();

private:
    void request(const TileId &id);
    // `whole`: the transfer was not cut for time or size.
    void onFinished(QNetworkReply *reply, const TileId &id, bool whole);
    void drop(QNetworkReply *reply);

    QByteArray m_userAgent;
    QString m_server;
    QNetworkAccessManager *m_nam = nullptr;
    QCache<TileId, QImage> m_images;
    QHash<TileId, QNetworkReply *> m_pending;
    QSet<TileId> m_decoding;
    // The decodings of the current server report to it; another server replaces it.
    std::unique_ptr<QObject> m_decodeScope;
    QSet<TileId> m_failed;
};
