// SPDX-License-Identifier: MIT
#include "identity_repository.h"
#include "services/config/app_config.h"
#include "services/locator/locator.h"

// Gives the identity client its address and limits once, at construction, so AppConfig must be in
// the Locator before that.
IdentityRepository::IdentityRepository()
{
    m_identityClient.httpClient().setBaseUrl(Locator::instance().call<AppConfig>().backendServiceEndpoint());
    AppConfig::applyHttpLimits(m_identityClient.httpClient());
}

IdentityRepository::~IdentityRepository() = default;
