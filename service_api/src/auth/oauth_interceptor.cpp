// SPDX-License-Identifier: MIT
#include "oauth_interceptor.h"

// Adds the Authorization header to outgoing requests: onRequest filters the request's "secure"
// entries by type, then looks for one named like its scheme. The token object is shared and read
// at each request, so a newly set token applies from the next one.
OAuthInterceptor::OAuthInterceptor(std::shared_ptr<const BearerToken> token, QString scheme)
    : m_token(std::move(token)), m_scheme(std::move(scheme))
{
}

QList<QVariantMap> OAuthInterceptor::getAuthInfo(const RequestOptions &options,
                                                 const std::function<bool(const QVariantMap &)> &handles)
{
    QList<QVariantMap> out;
    // A request without the "secure" key yields an empty list, so it passes through unchanged.
    const auto it = options.extra.constFind(QStringLiteral("secure"));
    if (it == options.extra.constEnd())
        return out;
    for (const QVariant &entry : it->toList()) {
        const QVariantMap map = entry.toMap();
        if (handles(map))
            out << map;
    }
    return out;
}

QCoro::Task<InterceptorFlow> OAuthInterceptor::onRequest(RequestOptions &options)
{
    const auto schemes = getAuthInfo(options, [](const QVariantMap &entry) {
        const QString type = entry.value(QStringLiteral("type")).toString();
        return type == QLatin1String("oauth") || type == QLatin1String("oauth2");
    });
    // set() never empties the optional, so isSet() cannot turn false again before header() takes
    // its own lock.
    if (!m_token || !m_token->isSet())
        co_return InterceptorFlow::next();
    for (const QVariantMap &scheme : schemes) {
        if (scheme.value(QStringLiteral("name")).toString() == m_scheme) {
            options.headers.set(QStringLiteral("Authorization"), m_token->header());
            // One matching entry is enough, since further ones would set the same header.
            break;
        }
    }
    co_return InterceptorFlow::next();
}
