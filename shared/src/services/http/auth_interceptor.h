// SPDX-License-Identifier: MIT
#pragma once

#include "bs_auth_service.h"
#include "http/interceptor.h"

#include <QPointer>

#include <memory>

class HttpClient;

// The refresh hook: a 401 answer to a secured request to the back end gets one token refresh
// and one retry of the same request; 401s are handled one at a time, in arrival order. A
// request sent under another session, or to another origin, is never retried, and a request
// ends no session but the one it was sent under (its epoch, and for the retry its token). A
// refresh that could not reach the back end fails the 401s waiting behind it and keeps the
// session.
class AuthInterceptor : public QueuedInterceptor {
public:
    // Resolves BSAuthService from the Locator.
    AuthInterceptor();
    explicit AuthInterceptor(std::shared_ptr<BSAuthService> authService);
    ~AuthInterceptor() override;

    // The client this hook sits on: its base address is the back end's origin. Without
    // one, the request's own base address counts.
    void setOwner(HttpClient *owner) { m_owner = owner; }

    QCoro::Task<InterceptorFlow> onRequest(RequestOptions &options) override;
    QCoro::Task<InterceptorFlow> handleError(HttpException &error) override;
    QCoro::Task<InterceptorFlow> onError(HttpException &error) override;

    // From the first "api" to the end; the whole path without one.
    static QString _shortenPath(const QString &path);

private:
    QCoro::Task<> closeSessionQuietly();
    QString backendBase(const RequestOptions &options) const;
    bool isSecuredBackendRequest(const RequestOptions &options) const;

    // Sends retries; has no interceptors, so a retry neither refreshes again nor is rewritten.
    std::unique_ptr<HttpClient> m_retryClient;
    std::shared_ptr<BSAuthService> m_authService;
    QPointer<HttpClient> m_owner;
    // Errors count on arrival; a refresh that found the back end unreachable fails every
    // error that arrived before it ended.
    quint64 m_arrivals = 0;
    quint64 m_failThrough = 0;
};
