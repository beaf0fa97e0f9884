// SPDX-License-Identifier: MIT
// Shared by the community tests: a seeded test back end, the real facade in
// the locator, an in-memory secure store, and a session whose signed-in user can change.
#pragma once

#include "../../../shared/tests/http_support/http_test_support.h"
#include "../../../shared/tests/storage_support/await_task.h"
#include "../../../shared/tests/storage_support/memory_storage.h"
#include "api_routes.h"
#include "app/scope_builder.h"
#include "app/scope_root.h"
#include "apps/client/community/other_user_profile/backend_open_mission.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_state_source.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QPointer>
#include <QTest>

#include <memory>

namespace communitytest {

// The signed-in user by login; each change is announced like a sign-in or sign-out.
class SwitchableSession : public AuthStateSource {
public:
    bool isConnected() const override { return !m_id.isEmpty(); }
    void setUserId(const QString &id)
    {
        m_id = id;
        emit authStateChanged();
    }

private:
    QString m_id;
};

inline QString seededUserId(const QString &login)
{
    if (login == QLatin1String("amina"))
        return QStringLiteral("1");
    if (login == QLatin1String("yacine"))
        return QStringLiteral("2");
    if (login == QLatin1String("demo"))
        return QStringLiteral("3");
    return QString();
}

// One session for the whole test program: the process-wide router keeps the first one it sees.
inline std::shared_ptr<SwitchableSession> sharedSession()
{
    static const auto session = std::make_shared<SwitchableSession>();
    return session;
}

struct Fixture {
    std::unique_ptr<testbackend::TestBackend> backend;
    std::shared_ptr<BackendAuthService> auth;
    std::shared_ptr<BearerToken> bearer = std::make_shared<BearerToken>();
    std::shared_ptr<VxServiceClientService> facade;
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<SwitchableSession> session = sharedSession();

    explicit Fixture(const QString &login = QStringLiteral("demo"))
    {
        backend = testbackend::startSeededBackend();
        auth = std::make_shared<BackendAuthService>(backend->baseUrl());
        Locator &locator = Locator::instance();
        locator.reset();
        locator.registerSingleton<BSAuthService>(auth);
        locator.registerSingleton<AppConfig>(std::make_shared<TestAppConfig>(backend->baseUrl()));
        facade = std::make_shared<VxServiceClientService>(bearer);
        locator.registerSingleton<VxServiceClientService>(facade);
        locator.registerSingleton<StorageService>(storage);
        locator.registerSingleton<AuthStateSource>(std::static_pointer_cast<AuthStateSource>(session));
        locator.registerLazySingleton<OpenMissionSource>(
            [facade = facade] { return std::make_shared<BackendOpenMission>(facade); });
        signIn(login);
    }
    ~Fixture()
    {
        ScopeHolder::instance().replace(nullptr);
        Locator::instance().reset();
    }

    // Another user signs in (the empty text: signed out); the facade sends their token and,
    // as the client's root does, the user gets a scope of their own with the community stores.
    void signIn(const QString &login)
    {
        bearer->set(login.isEmpty() ? QString() : backend->issueToken(login));
        auto *scope = new UserScope(seededUserId(login));
        if (scope->signedIn())
            addCommunityStores(*scope, Locator::instance());
        ScopeHolder::instance().replace(scope);
        session->setUserId(seededUserId(login));
    }

    // The current scope's store of type T; fails the test when there is none.
    template<class T> static QPointer<T> current()
    {
        QPointer<T> store = ScopeRoot::current<T>();
        [&] { QVERIFY(store); }();
        return store;
    }

    // Request lines ("METHOD /path") received since the last clear.
    QStringList requestLines() const
    {
        QStringList lines;
        for (const auto &recorded : backend->requests())
            lines << QString::fromLatin1(recorded.request.method) + QLatin1Char(' ') + recorded.request.path;
        return lines;
    }
};

} // namespace communitytest
