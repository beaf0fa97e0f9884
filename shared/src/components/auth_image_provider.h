// SPDX-License-Identifier: MIT
#pragma once

#include "picture_cache.h"
#include "picture_size.h"

#include <QDateTime>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QQmlEngine;

// Image source for pictures stored by the back end: "image://tasklora-auth/<path>", the path
// relative to the back end (BackendImageUrl::join refuses any other), or cut to a rounded shape
// with "image://tasklora-auth/rounded/<permille>[t]/<path>" (RoundedPicture). Fetches over its own
// network manager in the GUI thread, sends the bearer only to the back end's own origin and
// keeps a disk cache keyed by address in a folder of the signed-in user (PictureCache), bounded
// and fetched again once aged; without a user nothing is cached. Pictures are decoded in the
// decoder processes (PictureDecoderPool), waited for on the decoding threads, never on the
// window's thread, within a pixel cap.
class AuthImageProvider : public QQuickAsyncImageProvider {
    Q_OBJECT
public:
    using TokenProvider = std::function<QString()>;
    // The signed-in user's id, empty when signed out.
    using UserProvider = std::function<QString()>;
    static constexpr const char *providerId = "tasklora-auth";

    // `cacheRoot` holds one folder per user (PictureCache); empty: no disk cache.
    AuthImageProvider(QString backendBaseUrl, TokenProvider token, QString cacheRoot, UserProvider user = {});
    ~AuthImageProvider() override;

    // Registers a provider on the engine, which takes ownership; also the "tasklora-rounded" one
    // for the client's own pictures when the engine has none.
    static AuthImageProvider *install(QQmlEngine *engine, QString backendBaseUrl, TokenProvider token,
                                      QString cacheRoot, UserProvider user = {});

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // Pictures above this many pixels are refused unless their reader scales them while decoding.
    static constexpr qint64 maxPixels = PictureSize::maxPixels;
    // Decodes `bytes`, scaled down to cover `requested` when one is given, never up (a null
    // image when they are no picture of the shown formats, too large or of absurd proportions;
    // PictureSize). Decoded in a decoder process: blocks its caller until the answer.
    static QImage decodePicture(const QByteArray &bytes, const QSize &requested);

    // The address an id stands for (the id is the percent-encoded path).
    QUrl urlFor(const QString &id) const;
    // "Authorization" for the back end's origin only; empty otherwise.
    QByteArray authorizationFor(const QUrl &url) const;
    // In the current user's folder; empty when nobody is signed in.
    QString cacheFileFor(const QUrl &url) const;
    QString currentCacheFolder() const;
    // The current user's folder, made owner-only with its root; empty when it cannot be.
    QString makeCacheFolder() const;

    QNetworkAccessManager *network() const { return m_network; }
    // Fetches through `network` (not owned) instead of its own manager: the API's, whose open
    // connections to the same origin it then reuses.
    void shareNetwork(QNetworkAccessManager *network);
    // The whole transfer of one picture; the configured time-out unless set.
    std::chrono::milliseconds transferTimeout() const;
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // What one user's folder keeps and for how long; PictureCache's defaults unless set.
    const PictureCache::Limits &cacheLimits() const { return m_limits; }
    void setCacheLimits(const PictureCache::Limits &limits) { m_limits = limits; }
    // The time pictures are kept at and aged by; the system clock unless set (tests).
    using Clock = std::function<QDateTime()>;
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    QString m_base;
    QUrl m_baseUrl;
    TokenProvider m_token;
    QString m_cacheDir;
    UserProvider m_user;
    QPointer<QNetworkAccessManager> m_network;
    std::optional<std::chrono::milliseconds> m_timeout;
    PictureCache::Limits m_limits;
    Clock m_clock;
};
