// SPDX-License-Identifier: MIT
#pragma once

class AuthStateSource;
class CurrentUserSource;
class ChatUnreadSource;
class NotificationSource;

// Where the frames and bars find the shared state they read: the locator's registrations,
// or, for the states whose features are not registered, process-wide stand-ins.
namespace RootSources {

// Null when no authentication service is registered (nobody is signed in).
AuthStateSource *auth();
// The registered CurrentUserSource, else the auth source when it is one; may be null.
CurrentUserSource *currentUser();
// The signed-in user's chat lists, else a registered stand-in (previews, tests), else a stub.
ChatUnreadSource *chatUnread();
// The signed-in user's notifications, else a registered stand-in (previews, tests), else none.
NotificationSource *notifications();

} // namespace RootSources
