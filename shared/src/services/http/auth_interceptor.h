// SPDX-License-Identifier: MIT
#pragma once

#include "bs_auth_service.h"
#include "http/interceptor.h"

#include <memory>

class HttpClient;

// The refresh hook: a 401 answer gets one token refresh and one retry of the same
// request; 401s are handled one at a time, in arrival order.
class AuthInterceptor : public QueuedInterceptor {
public:
    // Resolves BSAuthService from the Locator.
    AuthInterceptor();
    explicit AuthInterceptor(std::shared_ptr<BSAuthService> authService);
    ~AuthInterceptor() override;

    QCoro::Task<InterceptorFlow> onError(HttpException &error) override;

    // From the first "api" to the end; the whole path without one.
    static QString _shortenPath(const QString &path);

private:
    QCoro::Task<> closeSessionQuietly();

    // Sends retries; has no interceptors, so a retry neither refreshes again nor is rewritten.
    std::unique_ptr<HttpClient> m_retryClient;
    std::shared_ptr<BSAuthService> m_authService;
};
