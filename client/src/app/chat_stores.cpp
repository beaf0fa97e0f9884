// SPDX-License-Identifier: MIT
#include "chat_stores.h"

#include "apps/client/chat/application/chat_conversations.h"
#include "core/config/client_app_config.h"
#include "core/links/chat_mission_selection.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

namespace {

// A conversation's chat record: through the chat lists, which share it with their selection.
QCoro::Task<Chat> conversationChatRecordOf(QPointer<ChatProvider> chats,
                                           std::shared_ptr<VxServiceClientService> backend, QString chatId)
{
    // Once the chat lists are gone, the record is read straight from the back end. The parameters
    // are taken by value, so the coroutine's own copies stay valid while it is suspended.
    if (chats) {
        QCoro::Task<Chat> shared = chats->conversationRecord(chatId);
        co_return co_await std::move(shared);
    }
    QCoro::Task<Chat> own = backend->chatById(chatId);
    co_return co_await std::move(own);
}

QCoro::Task<> conversationLoadedIn(QPointer<ChatConversations> conversations, QString chatId)
{
    // Null before the conversations are created or after they are destroyed; there is then nothing
    // to wait for and the task completes at once.
    if (!conversations)
        co_return;
    QCoro::Task<> loading = conversations->loaded(std::move(chatId));
    co_await std::move(loading);
}

// The chat lists' mission reads, through the facade while it is registered.
QCoro::Task<Mission> chatListMissionById(std::weak_ptr<VxServiceClientService> facade, QString missionId)
{
    // The locked pointer stays in the coroutine until the read ends, so the facade survives even
    // if its other owners drop it meanwhile. Without a facade the exception reaches whoever awaits
    // the task, as there is no mission to return.
    const auto service = facade.lock();
    if (!service)
        throw std::runtime_error("No service facade");
    QCoro::Task<Mission> reading = service->missionByIdMissionIdGet(std::move(missionId));
    co_return co_await std::move(reading);
}

QCoro::Task<QList<MissionLink>> chatListMissionLinks(std::weak_ptr<VxServiceClientService> facade, QString missionId)
{
    const auto service = facade.lock();
    if (!service)
        throw std::runtime_error("No service facade");
    // One page is requested and only its items are passed on; links beyond that page are not
    // fetched.
    QCoro::Task<PageList<MissionLink>> reading = service->listMissionLinks(std::move(missionId), 200);
    const PageList<MissionLink> page = co_await std::move(reading);
    co_return page.items;
}

QCoro::Task<> chatMissionContextLoad(std::weak_ptr<ChatMissionSelection> selection, QString missionId)
{
    const auto mission = selection.lock();
    // Unlike the reads above, this has no value to deliver, so a selection that is gone means a
    // quiet return rather than an exception.
    if (!mission)
        co_return;
    QCoro::Task<> loading = mission->loadChatMission(std::move(missionId));
    co_await std::move(loading);
}

} // namespace

// Gathers what the chat lists need, except conversationLoaded, which addChatStores fills in
// because it depends on an object created later.
ChatProvider::Dependencies chatListDependencies(Locator &locator, const QString &userId, ChatSocketService *sockets)
{
    ChatProvider::Dependencies d;
    d.backend = locator.get<VxServiceClientService>();
    d.sockets = sockets;
    d.userId = userId;
    // The callbacks hold weak pointers and lock them on each call, so they do not extend the life
    // of the facade or the selection.
    const std::weak_ptr<VxServiceClientService> facade = locator.find<VxServiceClientService>();
    d.missions.missionById = [facade](QString missionId) { return chatListMissionById(facade, std::move(missionId)); };
    d.missions.missionLinks
        = [facade](QString missionId) { return chatListMissionLinks(facade, std::move(missionId)); };
    const std::weak_ptr<ChatMissionSelection> selection = locator.find<ChatMissionSelection>();
    d.missionContext.load
        = [selection](QString missionId) { return chatMissionContextLoad(selection, std::move(missionId)); };
    d.missionContext.clear = [selection] {
        if (const auto mission = selection.lock())
            mission->clearChatMission();
    };
    return d;
}

// Gathers what one conversation needs. The history reserve is left for the caller to set, since it
// is shared between conversations.
ChatMessageProvider::Dependencies conversationDependencies(Locator &locator, const QString &userId,
                                                           ChatSocketService *sockets, ChatProvider *chatList)
{
    ChatMessageProvider::Dependencies d;
    d.backend = locator.get<VxServiceClientService>();
    d.sockets = sockets;
    d.userId = userId;
    d.missions = locator.find<ChatMissionContext>();
    // Through a guard, not a second owner: the chat lists go with the scope.
    d.phaseOf = [chats = QPointer<ChatProvider>(chatList)](const QString &chatId) {
        // With the chat lists gone the phase is unknown, which is reported as an empty optional.
        return chats ? chats->phaseOf(chatId) : std::nullopt;
    };
    // The callback keeps its own share of the back end, which the fallback read needs when the
    // chat lists no longer exist.
    d.chatRecord = [chats = QPointer<ChatProvider>(chatList), backend = d.backend](QString chatId) {
        return conversationChatRecordOf(chats, backend, std::move(chatId));
    };
    const std::weak_ptr<ClientAppConfig> config = locator.find<ClientAppConfig>();
    // The configuration is looked up on each call, giving an empty string once it is gone.
    d.backendWeb = [config] {
        const auto own = config.lock();
        return own ? own->backendWeb() : QString();
    };
    return d;
}

// Creates the user's chat objects in dependency order: the sockets first, then the chat lists that
// use them, then the conversations that use both. The scope receives each of them.
void addChatStores(UserScope &scope, Locator &locator)
{
    const QString &userId = scope.userId();
    auto *sockets = scope.add(new ChatSocketService(ChatSessionAccess::of(locator.find<AuthService>().get())));
    // The chat lists wait for a conversation opened beside a selection; the open conversations
    // are made after them.
    auto conversationsOf = std::make_shared<QPointer<ChatConversations>>();
    ChatProvider::Dependencies listDependencies = chatListDependencies(locator, userId, sockets);
    // The callback copies the shared box, not the guarded pointer inside it. The box is still
    // empty here and is filled at the end of this function, and the callback then sees the new
    // value; a direct copy of the pointer would stay null.
    listDependencies.conversationLoaded
        = [conversationsOf](QString chatId) { return conversationLoadedIn(*conversationsOf, std::move(chatId)); };
    auto *chats = scope.add(new ChatProvider(std::move(listDependencies)));
    // The bars read the unread total of the signed-in user's chat lists.
    scope.add<ChatUnreadSource>(chats);
    // The user's conversations pass the memory of their histories on, one to the next.
    auto reserve = std::make_shared<ChatHistoryReserve>();
    // This factory runs later, once for each conversation to be made, so it copies the user id and
    // guards the sockets and chat lists. The locator is captured by reference and must outlive the
    // conversations.
    auto *conversations = new ChatConversations([&locator, userId, sockets = QPointer<ChatSocketService>(sockets),
                                                 chats = QPointer<ChatProvider>(chats),
                                                 reserve](const QString &chatId) {
        ChatMessageProvider::Dependencies dependencies = conversationDependencies(locator, userId, sockets, chats);
        // Each conversation gets the same reserve object, not one of its own; that sharing is what
        // lets one pass memory to the next.
        dependencies.reserve = reserve;
        return new ChatMessageProvider(chatId, std::move(dependencies));
    });
    scope.add(conversations);
    *conversationsOf = conversations;
}
