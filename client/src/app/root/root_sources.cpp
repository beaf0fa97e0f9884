// SPDX-License-Identifier: MIT
#include "root_sources.h"

#include "core/links/chat_unread_source.h"
#include "core/links/notification_source.h"
#include "helpers/application_end.h"
#include "services/locator/locator.h"

#include <QPointer>

namespace RootSources {

// Finds the source to read in a fixed order: the scope's own, one registered in the locator, then
// a stub shared by later calls. Callers get a plain pointer and must not delete it.
ChatUnreadSource *chatUnread(ChatUnreadSource *scopes)
{
    if (scopes)
        return scopes;
    Locator &locator = Locator::instance();
    if (locator.isRegistered<ChatUnreadSource>())
        return locator.get<ChatUnreadSource>().get();
    static QPointer<StubChatUnreadSource> stub;
    // The QPointer turns null when the stub is deleted, and the next call then makes a new one.
    if (!stub)
        stub = ApplicationEnd::owned(new StubChatUnreadSource);
    return stub;
}

NotificationSource *notifications(NotificationSource *scopes)
{
    if (scopes)
        return scopes;
    Locator &locator = Locator::instance();
    if (locator.isRegistered<NotificationSource>())
        return locator.get<NotificationSource>().get();
    static QPointer<StubNotificationSource> stub;
    // Same renewal as for the chat stub.
    if (!stub)
        stub = ApplicationEnd::owned(new StubNotificationSource);
    return stub;
}

} // namespace RootSources
