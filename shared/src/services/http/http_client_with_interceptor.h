// SPDX-License-Identifier: MIT
#pragma once

#include "http/http_client.h"

#include <memory>

// Exposes the HTTP client of its owner.
class HttpClientDelegate {
public:
    virtual ~HttpClientDelegate() = default;
    virtual HttpClient &httpClient() = 0;
};

// Owns one HttpClient and, unless asked not to, puts the refresh hook on it
// (which resolves BSAuthService from the Locator at construction).
class HttpClientWithInterceptor : public HttpClientDelegate {
public:
    explicit HttpClientWithInterceptor(bool addAuthInterceptors = true);
    ~HttpClientWithInterceptor() override;

    HttpClient &httpClient() override { return *m_httpClient; }

private:
    std::unique_ptr<HttpClient> m_httpClient;
};
