// SPDX-License-Identifier: MIT
#pragma once

#include "http/interceptor.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <map>

// The token interceptor: adds "Authorization: Bearer <token>" to requests whose extra
// map marks them "secure" with a scheme it holds a token for.
class OAuthInterceptor : public Interceptor {
public:
    // Scheme name to token; an empty token counts as present.
    std::map<QString, QString> tokens;

    QCoro::Task<InterceptorFlow> onRequest(RequestOptions &options) override;

    // The entries of the request's "secure" list that `handles` accepts, in order.
    static QList<QVariantMap> getAuthInfo(const RequestOptions &options,
                                          const std::function<bool(const QVariantMap &)> &handles);
};
