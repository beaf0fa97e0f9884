// SPDX-License-Identifier: MIT
#include "http_client_with_interceptor.h"
#include "auth_interceptor.h"

HttpClientWithInterceptor::HttpClientWithInterceptor(bool addAuthInterceptors)
    : m_httpClient(std::make_unique<HttpClient>())
{
    if (addAuthInterceptors)
        m_httpClient->addInterceptor(std::make_shared<AuthInterceptor>());
}

HttpClientWithInterceptor::~HttpClientWithInterceptor() = default;
