// SPDX-License-Identifier: MIT
#pragma once

class ChatUnreadSource;
class NotificationSource;

// The stand-ins of the states the frames and bars read where the scope holds none (signed out,
// previews, tests): a source registered in the locator, else a process-wide stub. Each is the
// lookup of a ScopedStore, which hands in the scope's own store.
namespace RootSources {

// The scope's chat lists when it has them, else a registered stand-in, else a stub.
ChatUnreadSource *chatUnread(ChatUnreadSource *scopes);
// The scope's notifications when it has them, else a registered stand-in, else a stub.
NotificationSource *notifications(NotificationSource *scopes);

} // namespace RootSources
