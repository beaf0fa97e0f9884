// SPDX-License-Identifier: MIT
#include "mission_reloads.h"

#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/profile/application/profile_ratings_store.h"
#include "core/scope/user_scope.h"

namespace missionreloads {

// Both coroutines find a feature's object in the current scope and wait for it to load, swallowing
// whatever the call or the await throws.
QCoro::Task<> listedChats()
{
    const QPointer<ChatProvider> chats = ScopeHolder::current<ChatProvider>();
    if (!chats)
        co_return;
    try {
        QCoro::Task<> reload = chats->loadChats();
        co_await std::move(reload);
    } catch (...) {
    }
}

QCoro::Task<> ownRatings()
{
    // This raw pointer is used only to start the load, before the coroutine first suspends.
    ProfileRatingsStore *ratings = ScopeHolder::current<ProfileRatingsStore>();
    if (!ratings)
        co_return;
    try {
        QCoro::Task<> reload = ratings->load();
        co_await std::move(reload);
    } catch (...) {
    }
}

} // namespace missionreloads
