// SPDX-License-Identifier: MIT
#include "root_sources.h"

#include "core/links/chat_unread_source.h"
#include "core/links/notification_source.h"
#include "services/locator/locator.h"

namespace RootSources {

ChatUnreadSource *chatUnread(ChatUnreadSource *scopes)
{
    if (scopes)
        return scopes;
    Locator &locator = Locator::instance();
    if (locator.isRegistered<ChatUnreadSource>())
        return locator.get<ChatUnreadSource>().get();
    static auto *stub = new StubChatUnreadSource;
    return stub;
}

NotificationSource *notifications(NotificationSource *scopes)
{
    if (scopes)
        return scopes;
    Locator &locator = Locator::instance();
    if (locator.isRegistered<NotificationSource>())
        return locator.get<NotificationSource>().get();
    static auto *stub = new StubNotificationSource;
    return stub;
}

} // namespace RootSources
