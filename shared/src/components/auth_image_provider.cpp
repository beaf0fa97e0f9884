// SPDX-License-Identifier: MIT
#include "auth_image_provider.h"

#include "backend_image_url.h"
#include "helpers/whole_file_writer.h"
#include "picture_cache.h"
#include "picture_decoder_pool.h"
#include "picture_format.h"
#include "picture_size.h"
#include "rounded_picture.h"
#include "services/failures/failure_mapping.h"
#include "services/http/transfer_guard.h"
#include "services/logger/logger.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickTextureFactory>

#include <functional>
#include <memory>

namespace {

// Turns an image id into a decoded picture, taken from the user's disk cache while the kept copy
// is fresh and fetched over HTTP otherwise. The provider splits the id into shape and address,
// makes one response per request and queues its start() on the provider's own thread. The response
// then goes through start(), fetch(), onReply() and store() on that thread, hands cache reading
// and decoding to worker threads, and ends in finish(), which signals the loader. The provider may
// be destroyed while a response is under way, so start(), fetch() and store() check their weak
// pointer to it first.
class AuthImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    AuthImageResponse(AuthImageProvider *provider, QUrl url, QSize requestedSize,
                      std::optional<RoundedPicture::Shape> shape)
        : m_url(std::move(url)), m_requested(requestedSize), m_provider(provider), m_shape(shape)
    {
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

    // Cancelling does not itself end the response: finished() still has to reach the loader. It
    // comes from the check in start() or fetch(), from onReply() once the abort finishes the
    // reply, or from a decode that was already running.
    void cancel() override
    {
        // Called from the loader's thread; the reply lives in ours.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_cancelled = true;
                if (m_reply)
                    m_reply->abort();
            },
            Qt::QueuedConnection);
    }

    void start()
    {
        if (m_cancelled)
            return finishWithError(QStringLiteral("Cancelled"));
        if (!m_provider || !m_provider->network())
            return finishWithError(QStringLiteral("Image source is gone"));
        if (!m_url.isValid() || m_url.host().isEmpty())
            return finishWithError(QStringLiteral("Invalid image address"));

        // Fixed here and carried through to store(), which compares it with the folder of whoever
        // is signed in by then.
        const QString cacheFile = m_provider->cacheFileFor(m_url);
        // Kept too long (or never): asked again, so that what the back end removed goes.
        if (cacheFile.isEmpty() || !PictureCache::fresh(cacheFile, m_provider->now(), m_provider->cacheLimits().maxAge))
            return fetch(cacheFile);
        // Copied so that the worker's lambda holds its own values and never touches this object,
        // which belongs to another thread.
        const QSize requested = m_requested;
        const std::optional<RoundedPicture::Shape> shape = m_shape;
        // Nothing is handed over once this response is gone.
        PictureFormat::decodeOffThread(
            this,
            [cacheFile, requested, shape] {
                QFile file(cacheFile);
                if (!file.open(QIODevice::ReadOnly))
                    return QImage();
                return shaped(AuthImageProvider::decodePicture(file.read(TransferGuard::kMaxPictureBytes), requested),
                              requested, shape);
            },
            [this, cacheFile](const QImage &image) {
                // A null image means the kept file could not be opened or decoded. That is no
                // error yet: the picture is fetched, and a good answer replaces the file.
                if (!image.isNull()) {
                    m_image = image;
                    return finish();
                }
                fetch(cacheFile);
            });
    }

private:
    void fetch(const QString &cacheFile)
    {
        // Checked again because a cancel, or the end of the provider, may have come while the
        // cached copy was being decoded.
        if (m_cancelled)
            return finishWithError(QStringLiteral("Cancelled"));
        if (!m_provider || !m_provider->network())
            return finishWithError(QStringLiteral("Image source is gone"));
        QNetworkRequest request(m_url);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        const QByteArray auth = m_provider->authorizationFor(m_url);
        // Null stands for another origin, which gets no header at all. A signed-out user still
        // yields "Bearer ", which is not null and is sent.
        if (!auth.isNull()) {
            request.setRawHeader("Authorization", auth);
            // The bearer must not follow a redirect to another host.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        }
        m_reply = m_provider->network()->get(request);
        // The returned record is kept because an aborted reply alone does not tell a time-out from
        // an oversized picture; onReply() reads the difference from it.
        m_cut = TransferGuard::guard(m_reply, m_provider->transferTimeout(), TransferGuard::kMaxPictureBytes);
        connect(m_reply, &QNetworkReply::finished, this, [this, cacheFile] { onReply(cacheFile); });
    }

    // Told apart by the one mapping every request uses; fixed texts, never the network layer's.
    static QString noAnswerText(QNetworkReply::NetworkError error)
    {
        // Other leaves the switch and gets the bare error number, so the text stays free of the
        // address.
        switch (FailureMapping::reasonOf(error)) {
        case ConnectionFailure::Reason::Offline:
            return QStringLiteral("No network");
        case ConnectionFailure::Reason::Unreachable:
            return QStringLiteral("Server cannot be reached");
        case ConnectionFailure::Reason::TimedOut:
            return QStringLiteral("Timed out");
        case ConnectionFailure::Reason::Other:
            break;
        }
        return QStringLiteral("Network error %1").arg(int(error));
    }

    // A decoded picture cut to its rounded shape, where one was asked for.
    static QImage shaped(const QImage &image, const QSize &requested, const std::optional<RoundedPicture::Shape> &shape)
    {
        // Runs inside the decoding lambdas, so the cutting stays off the window's thread too. A
        // null image passes through untouched, which lets the callers still recognise a failed
        // decode.
        return shape && !image.isNull() ? RoundedPicture::cut(image, requested, *shape) : image;
    }

    void onReply(const QString &cacheFile)
    {
        // Taken out of the member first, so that a later cancel() finds nothing to abort. The
        // reply is emitting its signal right now, hence deleteLater(); it stays readable until
        // control returns to the event loop.
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // QML logs the text: the address without its query (a token may ride there), and no
        // text of the network layer (it quotes the whole address).
        const QString address
            = m_url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
        // Cut for time or size: whatever came is not used.
        if (m_cut && m_cut->timedOut)
            return finishWithError(QStringLiteral("Timed out loading image from ") + address);
        if (m_cut && m_cut->tooLarge)
            return finishWithError(QStringLiteral("Image too large at ") + address);
        // No status means that no HTTP answer arrived. This comes after the two cut checks, since
        // a cut transfer may have no status either and would get a less exact text.
        if (!status.isValid())
            return finishWithError(noAnswerText(reply->error()) + QStringLiteral(" loading image from ") + address);
        const int code = status.toInt();
        // A 404 or an unfollowed 302 ends here; a 204 passes and is then refused for its empty
        // body.
        if (code < 200 || code >= 300)
            return finishWithError(QStringLiteral("Failed to load image (%1) from %2").arg(code).arg(address));
        const QByteArray body = reply->readAll();
        if (body.isEmpty())
            return finishWithError(QStringLiteral("Empty image response for ") + address);
        const QSize requested = m_requested;
        const std::optional<RoundedPicture::Shape> shape = m_shape;
        // The raw bytes travel along to the result, because store() keeps them and not the scaled
        // or rounded image. One kept file thus serves every size and shape of the same address.
        PictureFormat::decodeOffThread(
            this,
            [body, requested, shape] {
                return shaped(AuthImageProvider::decodePicture(body, requested), requested, shape);
            },
            [this, body, cacheFile, address](const QImage &image) {
                if (image.isNull())
                    return finishWithError(QStringLiteral("Cannot decode image from ") + address);
                m_image = image;
                // Stored before finish(), as the loader may let go of this response once it is
                // signalled. A failed store does not change the outcome.
                store(cacheFile, body);
                finish();
            });
    }

    void store(const QString &cacheFile, const QByteArray &body)
    {
        // Not when the user changed meanwhile: their folder may already be emptied.
        const QString folder = QFileInfo(cacheFile).absolutePath();
        // Compared before makeCacheFolder() is called, which would otherwise create a folder for
        // the new user on behalf of the old one's picture.
        if (cacheFile.isEmpty() || !m_provider || m_provider->currentCacheFolder() != folder)
            return;
        if (m_provider->makeCacheFolder() != folder)
            return;
        // The picture is shown from memory either way; a cut copy must not replace a good one.
        const WholeFileWriter::Result written = WholeFileWriter::write(cacheFile, body);
        if (!written)
            return tasklora::Logger::warning(QStringLiteral("A picture could not be kept in the cache (")
                                             + WholeFileWriter::stepName(written.failedAt) + QStringLiteral(")"));
        // Aged and ordered by the time it was kept.
        QFile kept(cacheFile);
        // The time can only be set on an open file. It comes from the provider's clock, the same
        // one start() measures freshness by.
        if (kept.open(QIODevice::ReadOnly))
            kept.setFileTime(m_provider->now(), QFileDevice::FileModificationTime);
        // Trimmed last, so that the new picture is counted with its final time.
        PictureCache::trim(folder, m_provider->cacheLimits());
    }

    void finishWithError(const QString &error)
    {
        m_error = error;
        m_image = QImage();
        finish();
    }

    void finish()
    {
        // Keeps finished() to a single emission, whichever path gets here first.
        if (m_done)
            return;
        m_done = true;
        emit finished();
    }

    QUrl m_url;
    QSize m_requested;
    // Weak, because the engine owns the provider and may drop it first.
    QPointer<AuthImageProvider> m_provider;
    std::optional<RoundedPicture::Shape> m_shape;
    // Set only while a transfer is under way, from fetch() to onReply().
    QPointer<QNetworkReply> m_reply;
    std::shared_ptr<const TransferGuard::Cut> m_cut;
    QImage m_image;
    QString m_error;
    // Written and read on the response's thread alone, as cancel() queues its change; it needs no
    // lock.
    bool m_cancelled = false;
    bool m_done = false;
};

} // namespace

// m_baseUrl is built from m_base, which the header therefore has to declare first. The manager
// gets this provider as its parent, and shareNetwork() knows an own manager by that.
AuthImageProvider::AuthImageProvider(QString backendBaseUrl, TokenProvider token, QString cacheRoot, UserProvider user)
    : m_base(std::move(backendBaseUrl)), m_baseUrl(m_base), m_token(std::move(token)), m_cacheDir(std::move(cacheRoot)),
      m_user(std::move(user)), m_network(new QNetworkAccessManager(this))
{
    // Made on this thread, which the application ends; its processes start with the first picture.
    PictureDecoderPool::shared();
}

AuthImageProvider::~AuthImageProvider() = default;

AuthImageProvider *AuthImageProvider::install(QQmlEngine *engine, QString backendBaseUrl, TokenProvider token,
                                              QString cacheRoot, UserProvider user)
{
    auto *provider
        = new AuthImageProvider(std::move(backendBaseUrl), std::move(token), std::move(cacheRoot), std::move(user));
    engine->addImageProvider(QLatin1String(providerId), provider);
    // The client's own pictures cut the same way, wherever the back end's are shown.
    if (!engine->imageProvider(QLatin1String(RoundedPicture::LocalProvider::providerId)))
        RoundedPicture::LocalProvider::install(engine);
    return provider;
}

QImage AuthImageProvider::decodePicture(const QByteArray &bytes, const QSize &requested)
{
    return PictureDecoderPool::shared().cover(bytes, requested);
}

void AuthImageProvider::shareNetwork(QNetworkAccessManager *network)
{
    // Passing the manager already in use must do nothing: the next step could delete it and then
    // keep its pointer.
    if (!network || network == m_network)
        return;
    // Only a manager made by this provider is deleted; one shared earlier stays with its owner.
    if (m_network && m_network->parent() == this)
        delete m_network.data();
    m_network = network;
}

std::chrono::milliseconds AuthImageProvider::transferTimeout() const
{
    return m_timeout ? *m_timeout : TransferGuard::timeout();
}

QUrl AuthImageProvider::urlFor(const QString &id) const
{
    // Decoded before joining, so "a%20b.png" reaches join() as "a b.png".
    return BackendImageUrl::join(m_base, QUrl::fromPercentEncoding(id.toUtf8()));
}

QByteArray AuthImageProvider::authorizationFor(const QUrl &url) const
{
    if (!BackendImageUrl::sameOrigin(url, m_baseUrl))
        return {};
    // "Bearer " alone when nobody is signed in, as the back end expects.
    return QByteArrayLiteral("Bearer ") + (m_token ? m_token() : QString()).toUtf8();
}

QString AuthImageProvider::currentCacheFolder() const
{
    // The user is asked for at each call, so a change of user moves the folder at once.
    return PictureCache::folderFor(m_cacheDir, m_user ? m_user() : QString());
}

QString AuthImageProvider::makeCacheFolder() const
{
    return PictureCache::makeFolder(m_cacheDir, m_user ? m_user() : QString());
}

QString AuthImageProvider::cacheFileFor(const QUrl &url) const
{
    const QString folder = currentCacheFolder();
    // Without this an empty folder would give "/<key>", a file at the root of the file system.
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + BackendImageUrl::cacheKey(url);
}

QQuickImageResponse *AuthImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // A copy, since takeShape() takes the shape prefix off it: "rounded/500/a.png" leaves "a.png"
    // for the address, and so for the cache key.
    QString path = id;
    const std::optional<RoundedPicture::Shape> shape = RoundedPicture::takeShape(path);
    auto *response = new AuthImageResponse(this, urlFor(path), requestedSize, shape);
    // The loader calls us from its own thread; the network work belongs to ours.
    if (response->thread() != thread())
        response->moveToThread(thread());
    // Queued even when both threads are the same, so that the loader holds the response before
    // start() can finish it.
    QMetaObject::invokeMethod(response, &AuthImageResponse::start, Qt::QueuedConnection);
    return response;
}

#include "auth_image_provider.moc"
