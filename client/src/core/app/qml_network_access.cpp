// SPDX-License-Identifier: MIT
#include "qml_network_access.h"

#include "http/origin.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>

#include <memory>

namespace {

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
        if (QmlNetworkAccessFactory::allows(m_allowed, request.url()))
            return QNetworkAccessManager::createRequest(op, request, outgoingData);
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
    return new GuardedAccessManager(m_allowed, parent);
}

bool QmlNetworkAccessFactory::allows(const QList<QUrl> &allowedOrigins, const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("file") || scheme == QLatin1String("data"))
        return true;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    if (!url.userInfo().isEmpty())
        return false;
    for (const QUrl &origin : allowedOrigins) {
        if (Origin::same(origin, url))
            return true;
    }
    return false;
}

void QmlNetworkAccessFactory::install(QQmlEngine *engine, QList<QUrl> allowedOrigins)
{
    auto *holder = new FactoryHolder(std::move(allowedOrigins), engine);
    engine->setNetworkAccessManagerFactory(holder->factory.get());
}
