// SPDX-License-Identifier: MIT
#include "qml_network_access.h"

#include "components/picture_format.h"
#include "http/origin.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>

#include <cstring>
#include <memory>

namespace {

// An answer held until it has ended, then handed on only when its first bytes announce a picture
// of the shown formats: Qt Quick decodes whatever it is given with any image plug-in installed
// (a TIFF, an SVG), so anything else fails as content of an unknown kind.
class ShownPictureReply : public QNetworkReply {
public:
    // Wraps the reply Qt made for the request and adopts it as a child, so both go together.
    // Request, address and operation are copied now; headers, status and body wait for
    // innerFinished. Until then only download progress passes through, so a reader gets no byte
    // that has not been checked.
    ShownPictureReply(QNetworkReply *inner, QObject *parent) : QNetworkReply(parent), m_inner(inner)
    {
        inner->setParent(this);
        setRequest(inner->request());
        setUrl(inner->url());
        setOperation(inner->operation());
        // Without an open device QIODevice refuses reads and readData is never reached.
        QIODevice::open(QIODevice::ReadOnly);
        connect(inner, &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
        connect(inner, &QNetworkReply::finished, this, &ShownPictureReply::innerFinished);
    }

    // The inner reply reports an abort through its own finished signal, so innerFinished still
    // runs and ends this reply with the cancel error.
    void abort() override { m_inner->abort(); }
    void close() override
    {
        m_inner->close();
        QNetworkReply::close();
    }
    bool isSequential() const override { return true; }
    // The unread rest of the body plus what QIODevice has already buffered: with 1000 bytes held
    // and 300 copied out by readData, 700 plus the buffered part.
    qint64 bytesAvailable() const override { return qint64(m_body.size()) - m_read + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_body.size()) - m_read);
        // 0 means nothing yet, -1 means the end. Before innerFinished the body is empty, so an
        // early read gets 0 and the reader waits.
        if (n <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_body.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    void innerFinished()
    {
        // Read again because a redirect may have changed the address since the constructor copied
        // it.
        setUrl(m_inner->url());
        for (const auto &[name, value] : m_inner->rawHeaderPairs())
            setRawHeader(name, value);
        for (const auto attribute :
             {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
              QNetworkRequest::RedirectionTargetAttribute})
            setAttribute(attribute, m_inner->attribute(attribute));
        // A failed transfer keeps its own error and loses its body, so an error page is never
        // decoded. Otherwise the first 12 bytes decide. An empty body is not tested and ends
        // without an error or a readyRead.
        QByteArray body = m_inner->readAll();
        if (m_inner->error() != QNetworkReply::NoError) {
            setError(m_inner->error(), m_inner->errorString());
            body.clear();
        } else if (!body.isEmpty() && PictureFormat::announcedBy(body.left(12)).isEmpty()) {
            setError(QNetworkReply::UnknownContentError, QStringLiteral("Not a picture of a shown format"));
            body.clear();
        }
        m_body = std::move(body);
        // Body and finished flag are set before the signals, because a slot may read at once and
        // needs -1, not 0, at the end of the data.
        setFinished(true);
        emit metaDataChanged();
        if (error() != QNetworkReply::NoError)
            emit errorOccurred(error());
        else if (!m_body.isEmpty())
            emit readyRead();
        // Sent last on success and failure alike, so listeners have already had the error or the
        // data.
        emit finished();
    }

    QNetworkReply *m_inner;
    QByteArray m_body;
    qint64 m_read = 0;
};

class GuardedAccessManager : public QNetworkAccessManager {
public:
    GuardedAccessManager(QList<QUrl> allowed, QObject *parent)
        : QNetworkAccessManager(parent), m_allowed(std::move(allowed))
    {
        // A redirect may not leave the origin it was allowed for.
        setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        if (QmlNetworkAccessFactory::allows(m_allowed, request.url())) {
            QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
            const QString scheme = request.url().scheme().toLower();
            // Only answers from the network are held and checked; qrc, file and data replies are
            // returned as Qt made them.
            if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                return new ShownPictureReply(reply, this);
            return reply;
        }
        // An address without a scheme: the reply fails at once, nothing leaves the machine.
        QNetworkRequest refused(request);
        refused.setUrl(QUrl());
        return QNetworkAccessManager::createRequest(op, refused, nullptr);
    }

private:
    const QList<QUrl> m_allowed;
};

// Lives as the engine's child, so the factory outlasts every use the engine makes of it.
class FactoryHolder : public QObject {
public:
    FactoryHolder(QList<QUrl> allowed, QObject *parent)
        : QObject(parent), factory(std::make_unique<QmlNetworkAccessFactory>(std::move(allowed)))
    {
    }
    std::unique_ptr<QmlNetworkAccessFactory> factory;
};

} // namespace

QmlNetworkAccessFactory::QmlNetworkAccessFactory(QList<QUrl> allowedOrigins) : m_allowed(std::move(allowedOrigins)) {}

QNetworkAccessManager *QmlNetworkAccessFactory::create(QObject *parent)
{
    // Each manager gets its own list and belongs to the given parent, so managers on different
    // threads share no changing state.
    return new GuardedAccessManager(m_allowed, parent);
}

bool QmlNetworkAccessFactory::allows(const QList<QUrl> &allowedOrigins, const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("file") || scheme == QLatin1String("data"))
        return true;
    // Any other scheme is refused, and so is an address without one.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // Refused even when the host is allowed: an address with a user name or password in it never
    // reaches the origin comparison.
    if (!url.userInfo().isEmpty())
        return false;
    // With an empty list every http and https address is refused, while local ones have already
    // passed above.
    for (const QUrl &origin : allowedOrigins) {
        if (Origin::same(origin, url))
            return true;
    }
    return false;
}

void QmlNetworkAccessFactory::install(QQmlEngine *engine, QList<QUrl> allowedOrigins)
{
    // The engine does not own the factory it is given. As a child, the holder is deleted in the
    // QObject destructor, after the engine's own destructor has run.
    auto *holder = new FactoryHolder(std::move(allowedOrigins), engine);
    engine->setNetworkAccessManagerFactory(holder->factory.get());
}
