// SPDX-License-Identifier: MIT
// For tests of the mission state holder and the screens on it: a seeded test back end, the
// services the stores use registered as the client registers them (real AuthService and
// facade), sign-in and sign-out of a seeded user, and mission and map stores of its own, wired
// as the composition root wires them: a sign-in gives the draft, map and actions stores of that
// user, as a new scope does.
#pragma once

#include "await_task.h"
#include "memory_storage.h"

#include "../facade_support/client_services.h"
#include "api_routes.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "core/services/facade/vx_service_client_service.h"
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
    std::unique_ptr<OpenMissionStore> open;
    std::unique_ptr<MyMissionsStore> mine;
    std::unique_ptr<MissionDraftStore> draft;
    std::unique_ptr<HomePinsStore> pins;
    std::unique_ptr<MissionActionsStore> actions;
    QObject root;

    MissionFixture()
    {
        backend = testbackend::startSeededBackend();
        hostKey->setCurrentContext(&root);
        Environment::loadFromText(QStringLiteral("APP_MODE=client\nbackendWeb=") + backend->baseUrl());
        auth = facadetest::registerClientServices({.store = store, .hostKey = hostKey, .pushToken = std::nullopt});
        Locator &locator = Locator::instance();
        const auto backend = locator.get<VxServiceClientService>();
        open = std::make_unique<OpenMissionStore>(OpenMissionStore::Dependencies{.backend = backend});
        mine = std::make_unique<MyMissionsStore>(MyMissionsStore::Dependencies{.backend = backend, .open = open.get()});
        buildUserStores(QString());
    }

    // The stores that know their user, for `userId` (empty: nobody).
    void buildUserStores(const QString &userId)
    {
        const auto backend = Locator::instance().get<VxServiceClientService>();
        actions.reset();
        pins.reset();
        draft.reset();
        draft = std::make_unique<MissionDraftStore>(MissionDraftStore::Dependencies{
            .backend = backend, .userId = userId, .open = open.get(), .myMissions = mine.get()});
        pins = std::make_unique<HomePinsStore>(HomePinsStore::Dependencies{.backend = backend, .userId = userId});
        HomePinsStore *map = pins.get();
        actions = std::make_unique<MissionActionsStore>(MissionActionsStore::Dependencies{
            .backend = backend,
            .auth = auth,
            .open = open.get(),
            .myMissions = mine.get(),
            .mapMissionChange
            = [map](const QString &id, const std::optional<Mission> &shown) { map->replaceMission(id, shown); },
        });
    }

    ~MissionFixture()
    {
        actions.reset();
        pins.reset();
        draft.reset();
        mine.reset();
        open.reset();
        Locator::instance().reset();
        auth.reset();
        backend.reset();
    }

    void signIn(const QString &login)
    {
        awaitTask(auth->login(AuthModel{login, testbackend::seededPassword(login), QStringLiteral("passed")}));
        const std::optional<CurrentUser> user = auth->currentUser();
        buildUserStores(user ? user->id() : QString());
    }

    void signOut() { awaitTask(auth->closeSession()); }

    // Every store's state at once, for "nothing changed".
    struct Snapshot {
        OpenMissionState open;
        MissionDraftState draft;
        MissionActionsState actions;
        MyMissionsState mine;
        HomePinsState pins;
        friend bool operator==(const Snapshot &, const Snapshot &) = default;
    };
    Snapshot snapshot() const
    {
        return {open->state(), draft->state(), actions->state(), mine->state(), pins->state()};
    }

    MissionStoreSet stores() const { return MissionStoreSet{open.get(), draft.get(), actions.get(), mine.get()}; }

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
