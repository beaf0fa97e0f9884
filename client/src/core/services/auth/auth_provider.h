// SPDX-License-Identifier: MIT
#pragma once

#include "services/locator/locator.h"

#include <memory>

class AuthService;

// The state container's entry for the authentication service: the locator's one instance.
inline std::shared_ptr<AuthService> authProvider()
{
    return Locator::instance().get<AuthService>();
}
