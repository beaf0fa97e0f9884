// SPDX-License-Identifier: MIT
// Shared by the payment tests: the seeded test back end, the client's services over it as
// the start-up registers them, and a signed-in user.
#pragma once

#include "../facade_support/client_services.h"
#include "await_task.h"
#include "memory_storage.h"

#include "api_routes.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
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
        // The client's registrations: the scope builds the payment holder from them.
        auth = facadetest::registerClientServices(
            {.store = store, .hostKey = hostKey, .pushToken = QStringLiteral("device")});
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
