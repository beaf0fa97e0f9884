// SPDX-License-Identifier: MIT
// For tests of the mission state holder and the screens on it: a seeded test back end, the
// services the holder uses registered as the client registers them (real AuthService, facade
// and repositories), sign-in and sign-out of a seeded user, and a holder of its own.
#pragma once

#include "await_task.h"
#include "memory_storage.h"

#include "../facade_support/fixed_token_push.h"
#include "api_routes.h"
#include "apps/client/mission/application/mission_provider.h"
#include "apps/client/mission/data/mission_repository.h"
#include "apps/client/request/data/request_repository.h"
#include "core/config/client_app_config.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/facade_auth_calls.h"
#include "core/services/auth/identity_client_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "core/services/register_dependencies.h"
#include "routes_common.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "test_backend.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace missiontest {

// The seeded users' passwords.
inline QString passwordOf(const QString &login)
{
    if (login == QLatin1String("amina"))
        return QStringLiteral("Amina2024pass");
    if (login == QLatin1String("yacine"))
        return QStringLiteral("Yacine2024pass");
    return QStringLiteral("DemoPass123");
}

struct MissionFixture {
    std::unique_ptr<testbackend::TestBackend> backend;
    std::shared_ptr<MemoryStorage> store = std::make_shared<MemoryStorage>();
    std::shared_ptr<MessageHostKey> hostKey = std::make_shared<MessageHostKey>();
    std::shared_ptr<AuthService> auth;
    std::unique_ptr<MissionProvider> provider;
    QObject root;

    MissionFixture()
    {
        backend = testbackend::startSeededBackend();
        hostKey->setCurrentContext(&root);
        Environment::loadFromText(QStringLiteral("APP_MODE=client\nbackendWeb=") + backend->baseUrl());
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
        locator.registerSingleton<AuthStateSource>(auth);
        auto identity = std::make_shared<IdentityClientService>();
        locator.registerSingleton<IdentityRepository>(identity);
        locator.registerSingleton<IdentityClientService>(identity);
        auto facade = std::make_shared<VxServiceClientService>();
        locator.registerSingleton<VxServiceClientService>(facade);
        locator.registerSingleton<BackendRepository>(facade);
        locator.registerSingleton<AuthFacadeCalls>(std::make_shared<FacadeAuthCalls>(facade));
        locator.registerSingleton<NotificationService>(std::make_shared<facadetest::FixedTokenService>(std::nullopt));
        registerRepositories(locator);
        provider
            = std::make_unique<MissionProvider>(locator.get<MissionRepository>(), locator.get<RequestRepository>());
    }

    ~MissionFixture()
    {
        provider.reset();
        Locator::instance().reset();
        auth.reset();
        backend.reset();
    }

    void signIn(const QString &login)
    {
        awaitTask(auth->login(AuthModel{login, passwordOf(login), QStringLiteral("passed")}));
    }

    void signOut() { awaitTask(auth->closeSession()); }

    // Paths of the requests received since the last clear, as "METHOD /path".
    QStringList requestPaths() const
    {
        QStringList out;
        for (const auto &recorded : backend->requests())
            out << QString::fromLatin1(recorded.request.method) + QLatin1Char(' ') + recorded.request.path;
        return out;
    }
};

// The ids of a list of display pins, in order.
inline QStringList idsOf(const QList<DisplayPinPtr> &pins)
{
    QStringList out;
    for (const DisplayPinPtr &pin : pins)
        out << pin->id;
    return out;
}

} // namespace missiontest
