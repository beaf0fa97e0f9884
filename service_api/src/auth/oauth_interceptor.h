// SPDX-License-Identifier: MIT
#pragma once

#include "bearer_token.h"
#include "http/interceptor.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

// The token interceptor: adds "Authorization: Bearer <token>" to requests whose extra map marks
// them "secure" with its scheme, once the shared token has been set (the empty token included).
class OAuthInterceptor : public Interceptor {
public:
    explicit OAuthInterceptor(std::shared_ptr<const BearerToken> token,
                              QString scheme = QStringLiteral("OAuth2PasswordBearer"));

    QCoro::Task<InterceptorFlow> onRequest(RequestOptions &options) override;

    // The entries of the request's "secure" list that `handles` accepts, in order.
    static QList<QVariantMap> getAuthInfo(const RequestOptions &options,
                                          const std::function<bool(const QVariantMap &)> &handles);

private:
    std::shared_ptr<const BearerToken> m_token;
    QString m_scheme;
};
