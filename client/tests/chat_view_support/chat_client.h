// SPDX-License-Identifier: MIT
// For the chat tests: the client's own registrations over the test back end's REST and chat
// socket addresses.
#pragma once

#include "await_task.h"
#include "memory_storage.h"

#include "app/register_dependencies.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include <QObject>

#include <memory>

namespace conversationtest {

// Empties the locator and registers everything the client registers, over `backend`; the
// session is kept in memory (no key service on the test machine) and `root` hosts messages.
inline void registerChatClient(const testbackend::TestBackend &backend, QObject *root)
{
    Locator::instance().reset();
    Environment::loadFromText(QStringLiteral("APP_MODE=client\nbackendWeb=") + backend.baseUrl()
                              + QStringLiteral("/\nbackendWebSocket=") + backend.wsBaseUrl()
                              + QStringLiteral("/chat/ws/chats/\n"));
    awaitTask(registerDependencies({QStringList{QStringLiteral("tasklora")}, {}}));
    Locator::instance().registerSingleton<StorageService>(std::make_shared<MemoryStorage>());
    Locator::instance().get<MessageHostKey>()->setCurrentContext(root);
}

} // namespace conversationtest
