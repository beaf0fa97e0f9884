// SPDX-License-Identifier: MIT
#include "oauth_interceptor.h"

QList<QVariantMap> OAuthInterceptor::getAuthInfo(const RequestOptions &options,
                                                 const std::function<bool(const QVariantMap &)> &handles)
{
    QList<QVariantMap> out;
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
    for (const QVariantMap &scheme : schemes) {
        const auto token = tokens.find(scheme.value(QStringLiteral("name")).toString());
        if (token != tokens.end()) {
            options.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token->second);
            break;
        }
    }
    co_return InterceptorFlow::next();
}
