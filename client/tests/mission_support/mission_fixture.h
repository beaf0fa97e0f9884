// SPDX-License-Identifier: MIT
// For tests of the mission state holder and the screens on it: a seeded test back end, the
// services the holder uses registered as the client registers them (real AuthService, facade
// and repositories), sign-in and sign-out of a seeded user, and a holder of its own.
#pragma once

#include "await_task.h"
#include "memory_storage.h"

#include "../facade_support/client_services.h"
#include "api_routes.h"
#include "apps/client/mission/application/mission_provider.h"
#include "apps/client/mission/data/mission_repository.h"
#include "apps/client/request/data/request_repository.h"
#include "routes_common.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace missiontest {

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
        auth = facadetest::registerClientServices({.store = store, .hostKey = hostKey, .pushToken = std::nullopt});
        Locator &locator = Locator::instance();
        provider = std::make_unique<MissionProvider>(MissionProvider::Dependencies{
            .missions = locator.get<MissionRepository>(), .requests = locator.get<RequestRepository>(), .auth = auth});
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
        awaitTask(auth->login(AuthModel{login, testbackend::seededPassword(login), QStringLiteral("passed")}));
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
