// SPDX-License-Identifier: MIT
#include "link_preview_service.h"

#include "components/picture_decoder_pool.h"
#include "components/picture_format.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QDeadlineTimer>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Keeps nothing and hands out nothing: previews are fetched as a stranger.
class LinkPreviewNoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    bool insertCookie(const QNetworkCookie &) override { return false; }
};

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isHtml(const QByteArray &contentType)
{
    const QByteArray mime = contentType.split(';').value(0).trimmed().toLower();
    return mime == "text/html" || mime == "application/xhtml+xml";
}

bool isPicture(const QByteArray &contentType)
{
    const QByteArray mime = contentType.split(';').value(0).trimmed().toLower();
    return mime.startsWith("image/") && mime != "image/svg+xml";
}

// Without a scope, and an IPv4 address written as IPv6 ("::ffff:a.b.c.d") as IPv4.
QHostAddress plainAddress(QHostAddress address)
{
    address.setScopeId(QString());
    bool v4 = false;
    const quint32 ip4 = address.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip4) : address;
}

// The card shows its picture cropped to a box 0.52 of its width high, at most `maxHeight`: the
// picture is decoded to cover the widest box and only the part any card width can show is kept.
PictureDecode::Request previewRequest(int maxWidth, int maxHeight)
{
    PictureDecode::Request request;
    request.minAspectPermille = 1923; // 1 / 0.52: a narrow card's box
    request.maxAspectPermille = int(qint64(maxWidth) * 1000 / std::max(1, maxHeight));
    return request;
}

// Decoded in a decoder process, waited for on the decoding threads: never on the window's thread.
QFuture<QImage> decodePreviewImage(QByteArray bytes, int maxWidth, int maxHeight)
{
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    promise->start();
    PictureFormat::decoders().start([promise, bytes = std::move(bytes), maxWidth, maxHeight] {
        promise->addResult(
            PictureDecoderPool::shared().cover(bytes, QSize(maxWidth, maxHeight), previewRequest(maxWidth, maxHeight)));
        promise->finish();
    });
    return future;
}

} // namespace

LinkPreviewService::LinkPreviewService(Limits limits, QObject *parent)
    : QObject(parent), m_limits(limits), m_network(new QNetworkAccessManager(this))
{
    m_network->setCookieJar(new LinkPreviewNoCookies(m_network));
    m_network->setCache(nullptr);
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_network->setStrictTransportSecurityEnabled(true);
    // A site that asks for credentials gets none: nobody answers authenticationRequired.
}

LinkPreviewService::~LinkPreviewService() = default;

LinkPreviewService::Entry LinkPreviewService::lookup(const QUrl &url)
{
    if (m_loading.contains(url))
        return Entry{Status::Loading, {}, {}};
    const auto found = m_entries.constFind(url);
    if (found == m_entries.constEnd())
        return {};
    m_recent.removeOne(url);
    m_recent.append(url);
    return found.value();
}

void LinkPreviewService::request(const QUrl &url)
{
    if (!LinkPreviewRules::isFetchable(url) || m_loading.contains(url) || m_entries.contains(url))
        return;
    m_loading.insert(url);
    // Runs on by itself from the event loop (an address refused at once still answers later,
    // like any other); it checks that this service still stands.
    QTimer::singleShot(0, this, [this, url] { fetch(url); });
}

void LinkPreviewService::store(const QUrl &url, Entry entry)
{
    m_entries.insert(url, std::move(entry));
    m_recent.removeOne(url);
    m_recent.append(url);
    while (m_recent.size() > qMax(1, m_limits.cacheSize))
        m_entries.remove(m_recent.takeFirst());
}

QCoro::Task<> LinkPreviewService::fetch(QUrl url)
{
    QPointer<LinkPreviewService> self(this);
    Entry entry;
    entry.status = Status::Failed;
    const std::optional<Body> page = co_await get(url, Kind::Page);
    if (!self)
        co_return;
    if (page) {
        LinkPreviewData data = LinkPreviewRules::parseHtml(page->bytes, page->contentType, page->url);
        if (!data.isEmpty()) {
            entry.status = Status::Ready;
            if (!data.imageUrl.isEmpty()) {
                const std::optional<Body> picture = co_await get(data.imageUrl, Kind::Image);
                if (!self)
                    co_return;
                if (picture) {
                    QFuture<QImage> decoding
                        = decodePreviewImage(picture->bytes, m_limits.maxImageWidth, m_limits.maxImageHeight);
                    const QImage image = co_await decoding;
                    if (!self)
                        co_return;
                    entry.image = image;
                }
            }
            entry.data = std::move(data);
        }
    }
    m_loading.remove(url);
    store(url, std::move(entry));
    emit finished(url);
}

bool LinkPreviewService::mayConnectTo(const QHostAddress &address, int port) const
{
    if (address.isLoopback() && m_limits.loopbackTestPorts.contains(quint16(port)))
        return true;
    if (!LinkPreviewRules::isPublicAddress(address))
        return false;
    // A public address of this machine, or of its neighbours on the same link, would reach
    // services that trust the machine past the loopback rule.
    const QHostAddress plain = plainAddress(address);
    QList<QNetworkAddressEntry> own;
    if (m_limits.ownAddresses) {
        own = m_limits.ownAddresses();
    } else {
        for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces())
            own << interface.addressEntries();
    }
    for (const QNetworkAddressEntry &entry : std::as_const(own)) {
        const QHostAddress mine = plainAddress(entry.ip());
        if (mine.isNull() || mine.protocol() != plain.protocol())
            continue;
        const bool v6 = mine.protocol() == QAbstractSocket::IPv6Protocol;
        const int width = v6 ? 128 : 32;
        // The interface's own prefix; an IPv6 one at least the /64 a link gets.
        int prefix = entry.prefixLength() > 0 && entry.prefixLength() <= width ? entry.prefixLength() : width;
        if (v6)
            prefix = std::min(prefix, 64);
        if (plain.isInSubnet(mine, prefix))
            return false;
    }
    return true;
}

QCoro::Task<std::optional<QHostAddress>> LinkPreviewService::checkedAddress(QUrl url, int timeoutMs)
{
    const QString host = url.host();
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    QList<QHostAddress> addresses;
    const QHostAddress literal(host);
    if (!literal.isNull()) {
        addresses = {literal};
    } else if (m_limits.resolver) {
        addresses = m_limits.resolver(host);
    } else {
        QPointer<LinkPreviewService> self(this);
        auto promise = std::make_shared<QPromise<QList<QHostAddress>>>();
        QFuture<QList<QHostAddress>> future = promise->future();
        promise->start();
        auto done = std::make_shared<bool>(false);
        const auto finish = [promise, done](const QList<QHostAddress> &found) {
            if (std::exchange(*done, true))
                return;
            promise->addResult(found);
            promise->finish();
        };
        // Without a context object: the future is always finished, by the answer or the time-out.
        QHostInfo::lookupHost(host, [finish](const QHostInfo &info) { finish(info.addresses()); });
        QTimer::singleShot(timeoutMs, [finish] { finish({}); });
        addresses = co_await future;
        if (!self)
            co_return std::nullopt;
    }
    if (addresses.isEmpty())
        co_return std::nullopt;
    // One address that is not public is enough to refuse the name: its owner chose to list it.
    for (const QHostAddress &address : std::as_const(addresses))
        if (!mayConnectTo(address, port))
            co_return std::nullopt;
    co_return addresses.first();
}

QCoro::Task<std::optional<LinkPreviewService::Body>> LinkPreviewService::get(QUrl url, Kind kind)
{
    QPointer<LinkPreviewService> self(this);
    const QDeadlineTimer deadline(m_limits.timeoutMs);
    const qint64 cap = kind == Kind::Page ? m_limits.maxPageBytes : m_limits.maxImageBytes;
    for (int hop = 0; hop <= m_limits.maxRedirects; ++hop) {
        const qint64 remaining = deadline.remainingTime();
        if (!self || remaining <= 0)
            co_return std::nullopt;
        QCoro::Task<std::optional<QHostAddress>> checking = checkedAddress(url, int(remaining));
        const std::optional<QHostAddress> address = co_await std::move(checking);
        if (!self || !address)
            co_return std::nullopt;
        // Sent to the address just checked; the name goes in the Host header and as the name
        // the certificate must carry.
        QUrl pinned = url;
        pinned.setHost(address->toString());
        QNetworkRequest request(pinned);
        QByteArray hostHeader = url.host(QUrl::FullyEncoded).toUtf8();
        if (QHostAddress(url.host()).protocol() == QAbstractSocket::IPv6Protocol)
            hostHeader = '[' + hostHeader + ']';
        if (url.port() != -1)
            hostHeader += ':' + QByteArray::number(url.port());
        request.setRawHeader("Host", hostHeader);
        request.setPeerVerifyName(url.host());
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/5.0 (compatible; Tasklora)"));
        request.setRawHeader("Accept",
                             kind == Kind::Page ? QByteArrayLiteral("text/html,application/xhtml+xml")
                                                : QByteArrayLiteral("image/*"));
        request.setTransferTimeout(int(qMax<qint64>(1, deadline.remainingTime())));

        QNetworkReply *reply = m_network->get(request);
        auto body = std::make_shared<QByteArray>();
        auto overflow = std::make_shared<bool>(false);
        // Owned by the reply, so that it never outlives the signal it is emitting.
        auto *limit = new QTimer(reply);
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, reply, &QNetworkReply::abort);
        limit->start(int(qMax<qint64>(1, deadline.remainingTime())));
        if (kind == Kind::Image) {
            // A picture announced larger than the cap is not worth its first bytes.
            connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cap, overflow] {
                const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                if (length.isValid() && length.toLongLong() > cap) {
                    *overflow = true;
                    reply->abort();
                }
            });
        }
        connect(reply, &QNetworkReply::readyRead, reply, [reply, cap, body, overflow] {
            if (*overflow)
                return;
            body->append(reply->read(qMax<qint64>(0, cap - body->size())));
            if (reply->bytesAvailable() > 0) {
                // Enough: what comes after the cap is never read.
                *overflow = true;
                reply->abort();
            }
        });
        if (!reply->isFinished())
            co_await qCoro(reply, &QNetworkReply::finished);
        // The reply belongs to this service's network manager: gone with it.
        if (!self)
            co_return std::nullopt;
        reply->deleteLater();

        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        if (*overflow) {
            // The head of a long page still tells what the page is; half a picture does not.
            if (kind == Kind::Image || body->isEmpty() || status < 200 || status >= 300 || !isHtml(contentType))
                co_return std::nullopt;
            co_return Body{*body, contentType, url};
        }
        if (isRedirect(status)) {
            const QUrl next = LinkPreviewRules::redirectTarget(url, reply->rawHeader("Location"));
            if (next.isEmpty())
                co_return std::nullopt;
            url = next;
            continue;
        }
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
            co_return std::nullopt;
        if (kind == Kind::Page ? !isHtml(contentType) : !isPicture(contentType))
            co_return std::nullopt;
        co_return Body{*body, contentType, url};
    }
    co_return std::nullopt;
}
