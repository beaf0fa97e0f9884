// SPDX-License-Identifier: MIT
#include "tile_fetcher.h"

#include "components/picture_decoder_pool.h"
#include "components/picture_format.h"
#include "services/http/transfer_guard.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

constexpr int memoryTiles = 256;

QString tileCacheDirectory()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/tasklora");
    return base + QStringLiteral("/tiles");
}

} // namespace

TileFetcher::TileFetcher(const QByteArray &userAgent, QObject *parent)
    : QObject(parent), m_userAgent(userAgent), m_images(memoryTiles), m_decodeScope(std::make_unique<QObject>())
{
    m_nam = new QNetworkAccessManager(this);
    auto *cache = new QNetworkDiskCache(m_nam);
    cache->setCacheDirectory(tileCacheDirectory());
    cache->setMaximumCacheSize(200LL * 1024 * 1024);
    m_nam->setCache(cache);
}

TileFetcher::~TileFetcher()
{
    for (auto *reply : std::exchange(m_pending, {}))
        drop(reply);
}

void TileFetcher::drop(QNetworkReply *reply)
{
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void TileFetcher::setServer(const QString &url)
{
    m_server = url;
    // Taken out first: an abort finishes the reply on the spot.
    for (auto *reply : std::exchange(m_pending, {}))
        drop(reply);
    m_decodeScope = std::make_unique<QObject>();
    m_decoding.clear();
    m_images.clear();
    m_failed.clear();
}

void TileFetcher::want(const std::vector<TileDraw> &tiles)
{
    m_wanted.clear();
    m_wanted.reserve(qsizetype(tiles.size()));
    for (const auto &t : tiles)
        m_wanted.insert(t.id);
    // Tiles that left the view are not worth the bandwidth any more.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!m_wanted.contains(it.key())) {
            QNetworkReply *reply = it.value();
            it = m_pending.erase(it);
            drop(reply);
        } else {
            ++it;
        }
    }
    if (m_server.isEmpty())
        return;
    for (const auto &t : tiles)
        if (!m_images.contains(t.id) && !m_pending.contains(t.id) && !m_decoding.contains(t.id)
            && !m_failed.contains(t.id))
            request(t.id);
}

int TileFetcher::awaitedCount() const
{
    int timedOut = 0;
    for (auto it = m_failed.cbegin(); it != m_failed.cend(); ++it)
        timedOut += it.value() == Failure::TimedOut && m_wanted.contains(it.key());
    return pendingCount() + timedOut;
}

void TileFetcher::retryFailed()
{
    askAgain({Failure::TimedOut, Failure::NoAnswer, Failure::Refused});
}

void TileFetcher::askAgain(std::initializer_list<Failure> failures)
{
    if (m_server.isEmpty())
        return;
    std::vector<TileId> again;
    for (auto it = m_failed.begin(); it != m_failed.end();) {
        if (std::find(failures.begin(), failures.end(), it.value()) == failures.end()) {
            ++it;
            continue;
        }
        if (m_wanted.contains(it.key()))
            again.push_back(it.key());
        it = m_failed.erase(it);
    }
    for (const TileId &id : again)
        request(id);
}

void TileFetcher::request(const TileId &id)
{
    QString base = m_server;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QNetworkRequest request(QUrl(QStringLiteral("%1/tile/%2/%3/%4.png").arg(base).arg(id.z).arg(id.x).arg(id.y)));
    request.setRawHeader("User-Agent", m_userAgent);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply *reply = m_nam->get(request);
    m_pending.insert(id, reply);
    const auto cut = TransferGuard::guard(reply, TransferGuard::timeout(), TransferGuard::kMaxTileBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply, id, cut] { onFinished(reply, id, *cut); });
}

void TileFetcher::onFinished(QNetworkReply *reply, const TileId &id, const TransferGuard::Cut &cut)
{
    reply->deleteLater();
    if (m_pending.value(id) != reply)
        return;
    m_pending.remove(id);
    if (cut.any() || reply->error() != QNetworkReply::NoError) {
        // Tried again on a retry; one that got no answer also as soon as the server answers
        // again.
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        m_failed.insert(id,
                        cut.timedOut                   ? Failure::TimedOut
                            : cut.tooLarge || answered ? Failure::Refused
                                                       : Failure::NoAnswer);
        emit tileFinished();
        return;
    }
    // The server answers: the tiles it left without an answer are worth asking again.
    askAgain({Failure::TimedOut, Failure::NoAnswer});
    // Decoded on the picture decoders: a view's worth of tiles arriving together held the
    // window's thread, and every answer queued behind them, for tens of milliseconds.
    m_decoding.insert(id);
    PictureFormat::decodeOffThread(
        m_decodeScope.get(),
        [bytes = reply->readAll()] {
            // The tile server's bytes are outside input: decoded in a decoder process.
            const QImage image = PictureDecoderPool::shared().cover(bytes, QSize());
            // An opaque tile stays opaque: the software renderer copies it instead of blending
            // it, and skips what lies under it.
            return image.isNull() ? image
                                  : image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                  : QImage::Format_RGB32);
        },
        [this, id](const QImage &image) {
            m_decoding.remove(id);
            if (image.isNull())
                m_failed.insert(id, Failure::Refused);
            else
                m_images.insert(id, new QImage(image));
            emit tileFinished();
        });
}
