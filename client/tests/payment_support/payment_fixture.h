// SPDX-License-Identifier: MIT
// Shared by the payment tests: the seeded test back end, the client's services over it as
// the start-up registers them, and a signed-in user.
#pragma once

#include "../facade_support/fixed_token_push.h"
#include "await_task.h"
#include "memory_storage.h"

#include "api_routes.h"
#include "core/config/client_app_config.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/facade_auth_calls.h"
#include "core/services/auth/identity_client_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "core/services/register_dependencies.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "test_backend.h"

#include <QObject>
#include <QTest>

namespace paymenttest {

inline const QString clientUrl = QStringLiteral("https://client.tasklora.test");

struct Fixture {
    std::unique_ptr<testbackend::TestBackend> backend;
    std::shared_ptr<MemoryStorage> store = std::make_shared<MemoryStorage>();
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<MessageHostKey> hostKey = std::make_shared<MessageHostKey>();
    QObject root;

    // Everything the client registers, over a fresh back end; nobody signed in yet.
    Fixture()
    {
        backend = testbackend::startSeededBackend();
        hostKey->setCurrentContext(&root);
        Environment::loadFromText(QStringLiteral("backendWeb=%1\nclientUrl=%2").arg(backend->baseUrl(), clientUrl));
        Locator &locator = Locator::instance();
        locator.reset();
        locator.registerSingleton<StorageService>(store);
        locator.registerSingleton<MessageHostKey>(hostKey);
        auto config = std::make_shared<ClientAppConfig>();
        locator.registerSingleton<ClientAppConfig>(config);
        locator.registerSingleton<AppConfig>(config);
        auth = std::make_shared<AuthService>(store);
        locator.registerSingleton<AuthService>(auth);
        locator.registerSingleton<BSAuthService>(auth);
        auto identity = std::make_shared<IdentityClientService>();
        locator.registerSingleton<IdentityRepository>(identity);
        locator.registerSingleton<IdentityClientService>(identity);
        auto service = std::make_shared<VxServiceClientService>();
        locator.registerSingleton<VxServiceClientService>(service);
        locator.registerSingleton<AuthFacadeCalls>(std::make_shared<FacadeAuthCalls>(service));
        locator.registerSingleton<NotificationService>(
            std::make_shared<facadetest::FixedTokenService>(QStringLiteral("device")));
        // The client's own registrations: the payment repository comes from here.
        registerRepositories(locator);
    }

    ~Fixture()
    {
        Locator::instance().reset();
        auth.reset();
    }

    bool signIn(const QString &user, const QString &password)
    {
        return awaitTask(auth->login(AuthModel{user, password, QStringLiteral("passed")})) == AppView::client;
    }
};

} // namespace paymenttest
