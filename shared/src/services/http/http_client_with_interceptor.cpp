// SPDX-License-Identifier: MIT
#include "http_client_with_interceptor.h"
#include "auth_interceptor.h"

// Builds the client first, then the optional hook that points back to it.
HttpClientWithInterceptor::HttpClientWithInterceptor(bool addAuthInterceptors)
    : m_httpClient(std::make_unique<HttpClient>())
{
    if (addAuthInterceptors) {
        auto hook = std::make_shared<AuthInterceptor>();
        // The hook takes its base address and its retries' connections and limits from this
        // client.
        hook->setOwner(m_httpClient.get());
        m_httpClient->addInterceptor(std::move(hook));
    }
}

HttpClientWithInterceptor::~HttpClientWithInterceptor() = default;
