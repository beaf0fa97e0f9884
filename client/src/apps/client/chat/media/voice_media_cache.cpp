// SPDX-License-Identifier: MIT
#include "voice_media_cache.h"

#include "components/backend_image_url.h"
#include "components/picture_cache.h"
#include "helpers/whole_file_writer.h"
#include "http/origin.h"
#include "services/http/transfer_guard.h"
#include "services/logger/logger.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>

#include <memory>

// Keeps voice messages as files in a per-user folder, so that a message is downloaded once and
// then read from disk. A caller asks cachedFile first and calls fetch when it returns nothing,
// since fetch itself does not look at the disk. The download runs as a coroutine on the event
// loop, collects the body in memory under a size cap, writes it out and reports through the
// fetched signal. The set of addresses on their way joins repeated requests into one download.
VoiceMediaCache::VoiceMediaCache(Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_network(new QNetworkAccessManager(this))
{
    m_network->setCookieJar(nullptr);
}

VoiceMediaCache::~VoiceMediaCache() = default;

QString VoiceMediaCache::currentFolder() const
{
    // An empty folder is passed on as empty: appending to it would give "/voice", a path at the
    // root of the file system.
    const QString folder = PictureCache::folderFor(m_settings.cacheRoot, m_settings.userId);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/voice");
}

// Lookup and storing both build the path here, so they agree on the file of an address.
QString VoiceMediaCache::fileFor(const QUrl &url, const QString &folder) const
{
    return folder + QLatin1Char('/') + BackendImageUrl::cacheKey(url);
}

QString VoiceMediaCache::cachedFile(const QUrl &url) const
{
    const QString folder = currentFolder();
    if (folder.isEmpty())
        return {};
    const QString file = fileFor(url, folder);
    // The size is 0 for a missing file as well as an empty one, so both count as not cached.
    return QFileInfo(file).size() > 0 ? file : QString();
}

void VoiceMediaCache::fetch(const QUrl &url)
{
    if (m_loading.contains(url))
        return;
    m_loading.insert(url);
    // Runs on by itself; it checks that the cache still stands after every wait.
    download(url);
}

// Takes the address by value, because the coroutine outlives the caller's reference. Without a
// folder or with another scheme it never waits, so fetched is emitted before fetch returns.
QCoro::Task<> VoiceMediaCache::download(QUrl url)
{
    QPointer<VoiceMediaCache> self(this);
    const QString folder = currentFolder();
    QString result;
    if (!folder.isEmpty() && url.isValid()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setTransferTimeout(m_settings.timeoutMs);
        if (Origin::same(url, QUrl(m_settings.backendBase))) {
            request.setRawHeader("Authorization",
                                 QByteArrayLiteral("Bearer ")
                                     + (m_settings.token ? m_settings.token() : QString()).toUtf8());
            // The bearer must not follow a redirect to another host.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        }
        QNetworkReply *reply = m_network->get(request);
        const auto cut
            = TransferGuard::guard(reply, std::chrono::milliseconds(m_settings.timeoutMs), m_settings.maxBytes);
        auto body = std::make_shared<QByteArray>();
        const qint64 cap = m_settings.maxBytes;
        connect(reply, &QNetworkReply::readyRead, reply, [reply, body, cap] {
            body->append(reply->readAll());
            // A body of exactly the cap passes. The chunk that crosses it is already appended,
            // hence the second size check below.
            if (body->size() > cap)
                reply->abort();
        });
        co_await qCoro(reply, &QNetworkReply::finished);
        // The reply belongs to this cache's network manager: gone with it.
        if (!self)
            co_return;
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!cut->any() && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 && !body->isEmpty()
            && body->size() <= cap) {
            if (!PictureCache::makeFolder(m_settings.cacheRoot, m_settings.userId).isEmpty() && QDir().mkpath(folder)) {
                // Narrowed before the file is written, as mkpath creates folders with default
                // permissions.
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                const QString file = fileFor(url, folder);
                const WholeFileWriter::Result written = WholeFileWriter::write(file, *body);
                if (written)
                    result = file;
                else
                    tasklora::Logger::warning(QStringLiteral("A voice message could not be kept in the cache (")
                                              + WholeFileWriter::stepName(written.failedAt) + QStringLiteral(")"));
            }
        } else {
            tasklora::Logger::warning(QStringLiteral("Voice message download failed with status ")
                                      + QString::number(status));
        }
    }
    // Removed before the signal, so that a slot may fetch the same address again at once.
    m_loading.remove(url);
    emit fetched(url, result);
}
