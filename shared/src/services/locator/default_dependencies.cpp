// SPDX-License-Identifier: MIT
#include "default_dependencies.h"

#include "message_host_key.h"
#include "services/storage/secure_storage.h"

namespace {

// Marks a locator whose defaults are registered; dropped with the locator's registrations.
struct DefaultsRegistered {};

} // namespace

QCoro::Task<> registerDefautDependencies(Locator &locator)
{
    if (locator.isRegistered<DefaultsRegistered>())
        co_return;
    // Set first, so that a second call while this one waits does nothing.
    locator.registerSingleton<DefaultsRegistered>(std::make_shared<DefaultsRegistered>());
    locator.registerSingleton<StorageService>(std::make_shared<SecureStorage>());
    locator.registerSingleton<MessageHostKey>(std::make_shared<MessageHostKey>());
    co_await locator.ensureAllReady();
}
