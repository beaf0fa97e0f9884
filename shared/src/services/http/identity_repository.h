// SPDX-License-Identifier: MIT
#pragma once

#include "http_client_with_interceptor.h"

// Base of the identity service: its client has neither the refresh hook nor the token
// interceptor, so sign-in and token refresh can never start a refresh.
class IdentityRepository {
public:
    // Base address: backendServiceEndpoint of the AppConfig in the Locator.
    IdentityRepository();
    virtual ~IdentityRepository();

    HttpClientWithInterceptor &identityClient() { return m_identityClient; }

private:
    HttpClientWithInterceptor m_identityClient{false};
};
