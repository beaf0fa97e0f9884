// SPDX-License-Identifier: MIT
// The client's services for a session as the start registers them, over the test back end: for
// tests of the state holders and screens that sign a seeded user in through the real
// AuthService, identity client and facade.
#pragma once

#include "fixed_token_push.h"

#include "app/register_dependencies.h"
#include "app/scope_builder.h"
#include "core/config/client_app_config.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/identity_client_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/storage/storage_service.h"

#include <memory>
#include <optional>

namespace facadetest {

struct ClientServices {
    std::shared_ptr<StorageService> store;
    std::shared_ptr<MessageHostKey> hostKey;
    // What the push service hands out (none: this platform's answer).
    std::optional<QString> pushToken;
    // The session-ended hook and the signed-in user's holders, right after the AuthService.
    bool sessionHolders = false;
};

// Empties the locator and registers, over the back end the loaded settings name, what the
// start registers (without the platform services) and the repositories; returns the AuthService.
inline std::shared_ptr<AuthService> registerClientServices(const ClientServices &services)
{
    Locator &locator = Locator::instance();
    locator.reset();
    locator.registerSingleton<StorageService>(services.store);
    locator.registerSingleton<MessageHostKey>(services.hostKey);
    auto config = std::make_shared<ClientAppConfig>();
    locator.registerSingleton<ClientAppConfig>(config);
    locator.registerSingleton<AppConfig>(config);
    auto bearer = std::make_shared<BearerToken>();
    locator.registerSingleton<BearerToken>(bearer);
    auto auth = std::make_shared<AuthService>(services.store, bearer);
    locator.registerSingleton<AuthService>(auth);
    locator.registerSingleton<BSAuthService>(auth);
    locator.registerSingleton<AuthStateSource>(auth);
    if (services.sessionHolders)
        registerSessionHolders(locator);
    auto identity = std::make_shared<IdentityClientService>();
    locator.registerSingleton<IdentityRepository>(identity);
    locator.registerSingleton<IdentityClientService>(identity);
    auto facade = std::make_shared<VxServiceClientService>(bearer);
    locator.registerSingleton<VxServiceClientService>(facade);
    locator.registerSingleton<BackendRepository>(facade);
    registerSignInForms(locator);
    locator.registerSingleton<NotificationService>(std::make_shared<FixedTokenService>(services.pushToken));
    registerRepositories(locator);
    // The signed-in user's stores, in the scope that follows the user.
    locator.registerSingleton<ScopeFollower>(std::make_shared<ScopeFollower>(auth.get(), locator));
    return auth;
}

} // namespace facadetest
