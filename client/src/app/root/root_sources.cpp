// SPDX-License-Identifier: MIT
#include "root_sources.h"

#include "core/links/chat_unread_source.h"
#include "core/links/current_user_source.h"
#include "core/links/notification_source.h"
#include "core/scope/user_scope.h"
#include "services/locator/locator.h"

namespace RootSources {

AuthStateSource *auth()
{
    Locator &locator = Locator::instance();
    if (locator.isRegistered<AuthStateSource>())
        return locator.get<AuthStateSource>().get();
    if (locator.isRegistered<CurrentUserSource>())
        return locator.get<CurrentUserSource>().get();
    return nullptr;
}

CurrentUserSource *currentUser()
{
    Locator &locator = Locator::instance();
    if (locator.isRegistered<CurrentUserSource>())
        return locator.get<CurrentUserSource>().get();
    return qobject_cast<CurrentUserSource *>(auth());
}

ChatUnreadSource *chatUnread()
{
    if (ChatUnreadSource *own = ScopeHolder::current<ChatUnreadSource>())
        return own;
    Locator &locator = Locator::instance();
    if (locator.isRegistered<ChatUnreadSource>())
        return locator.get<ChatUnreadSource>().get();
    static auto *stub = new StubChatUnreadSource;
    return stub;
}

NotificationSource *notifications()
{
    if (NotificationSource *own = ScopeHolder::current<NotificationSource>())
        return own;
    Locator &locator = Locator::instance();
    if (locator.isRegistered<NotificationSource>())
        return locator.get<NotificationSource>().get();
    static auto *stub = new StubNotificationSource;
    return stub;
}

} // namespace RootSources
