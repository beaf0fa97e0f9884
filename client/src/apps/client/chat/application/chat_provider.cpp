// SPDX-License-Identifier: MIT
#include "chat_provider.h"

#include "chat_list_changes.h"

#include "core/services/chat/websocket_recieve_message.h"
#include "helpers/exception_text.h"
#include "services/localization/locale_format.h"
#include "services/logger/logger.h"

using tasklora::Logger;

ChatProvider::Dependencies ChatProvider::withTimers(Dependencies dependencies)
{
    if (!dependencies.timers)
        dependencies.timers = std::make_shared<QtChatTimers>();
    return dependencies;
}

ChatListSockets *ChatProvider::makeListeners()
{
    return new ChatListSockets(
        m_deps.sockets, m_deps.timers, m_deps.random,
        {.frame
         = [this](const QString &chatId, const WebsocketRecieveMessage &record) { handleSocketEvent(chatId, record); },
         .wanted = [this](const QString &chatId) { return !userId().isEmpty() && m_chatIds.contains(chatId); },
         .back = [this](const QString &chatId) { recount(chatId); }},
        this);
}

ChatSelection::Links ChatProvider::selectionLinks() const
{
    return {.backend = m_deps.backend,
            .loadMission = m_deps.missionContext.load,
            .clearMission = m_deps.missionContext.clear,
            .conversationLoaded = m_deps.conversationLoaded};
}

ChatProvider::ChatProvider(Dependencies dependencies, QObject *parent)
    : StateStore<ChatListState, ChatUnreadSource>(parent), m_deps(withTimers(std::move(dependencies))),
      m_listeners(makeListeners()), m_counts(m_deps.backend, m_listeners), m_selection(this, *this, selectionLinks())
{
    // The unread total has a signal of its own, sent by every change of the state that changes it.
    connect(this, &ChatUnreadSource::stateChanged, this, [this] {
        if (state().totalUnreadCount == m_announcedTotal)
            return;
        m_announcedTotal = state().totalUnreadCount;
        emit totalUnreadCountChanged();
    });
}

ChatProvider::~ChatProvider()
{
    // Before the members go: a registration that ends now calls nothing of this provider.
    m_listeners->stop();
}

QString ChatProvider::canonicalChatId(const QString &chatId) const
{
    if (chatId.isEmpty())
        return chatId;
    return m_chatIdAliases.value(chatId, chatId);
}

ChatSummaryPtr ChatProvider::findSummary(const QString &chatId) const
{
    for (const auto &s : state().chats)
        if (s->chatId == chatId)
            return s;
    for (const auto &s : state().archivedChats)
        if (s->chatId == chatId)
            return s;
    return nullptr;
}

std::optional<ChatLifecyclePhase> ChatProvider::phaseOf(const QString &chatId) const
{
    if (const auto summary = findSummary(canonicalChatId(chatId)))
        return summary->phase;
    return std::nullopt;
}

QString ChatProvider::badgeText(int count)
{
    if (count <= 0)
        return {};
    return count > 99 ? localeformat::digits(QStringLiteral("99+")) : localeformat::number(count);
}

QCoro::Task<> ChatProvider::initializeChatData(std::optional<QString> initialChatId)
{
    return m_selection.open(std::move(initialChatId));
}

QCoro::Task<> ChatProvider::selectChat(QString chatId, ChatOrigin origin)
{
    return m_selection.select(std::move(chatId), origin);
}

QCoro::Task<Chat> ChatProvider::conversationRecord(QString chatId)
{
    return m_selection.conversationRecord(chatId);
}

std::optional<Chat> ChatProvider::listedRecord(const QString &chatId) const
{
    const auto listed = m_listedRecords.constFind(chatId);
    return listed != m_listedRecords.cend() ? std::optional(*listed) : std::nullopt;
}

void ChatProvider::showNoSelection()
{
    update([](State &s) {
        s.currentChatId.clear();
        s.currentChatOrigin.reset();
        s.currentChat.reset();
        s.currentChatFailure.reset();
    });
}

void ChatProvider::showSelection(const QString &chatId, std::optional<ChatOrigin> origin, std::optional<Chat> standIn)
{
    update([&](State &s) {
        ChatListChanges::forgetOtherChat(s, chatId);
        if (standIn)
            s.currentChat = std::move(standIn);
        s.currentChatId = chatId;
        s.currentChatOrigin = origin;
    });
}

void ChatProvider::showOrigin(std::optional<ChatOrigin> origin)
{
    update([&](State &s) { s.currentChatOrigin = origin; });
}

void ChatProvider::showRecord(const Chat &chat)
{
    update([&](State &s) {
        s.currentChat = chat;
        s.currentChatFailure.reset();
    });
}

void ChatProvider::showRecordFailure(FailureStatus failure)
{
    update([&](State &s) {
        s.currentChat.reset();
        s.currentChatFailure = std::move(failure);
    });
}

QCoro::Task<> ChatProvider::loadChats()
{
    // Every page opening asks anew, even beside a load on its way: that one may predate a change
    // the user expects to see.
    QCoro::Task<> load = runLoad();
    co_await std::move(load);
}

QCoro::Task<> ChatProvider::runLoad()
{
    QPointer<ChatProvider> self(this);
    const LatestRequest::Ticket ticket = m_requests.current();
    // Nothing is applied once the provider is gone or was reset meanwhile.
    const auto wanted = [self, ticket] { return self && self->m_requests.isCurrent(ticket); };
    update([](State &s) {
        s.isListLoading = false;
        s.isListRefreshing = true;
        s.loadFailure.reset();
    });
    try {
        QCoro::Task<std::optional<ChatListLoad::Loaded>> load
            = ChatListLoad::load({.backend = m_deps.backend,
                                  .missions = m_deps.missions,
                                  .userId = userId(),
                                  .countKnown = [self](const QString &id) { return self && self->m_counts.known(id); }},
                                 wanted);
        const std::optional<ChatListLoad::Loaded> loaded = co_await std::move(load);
        if (!loaded || !wanted())
            co_return;
        showLoaded(*loaded);
        QCoro::Task<> listen = m_listeners->listen(m_chatIds);
        co_await std::move(listen);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        Logger::error(QStringLiteral("Failed to load chats"), exceptionText(error));
        if (!wanted())
            co_return;
        update([&](State &s) {
            s.isListLoading = false;
            s.isListRefreshing = false;
            s.loadFailure = FailureStatus::of(error);
        });
    }
}

void ChatProvider::showLoaded(const ChatListLoad::Loaded &loaded)
{
    const QHash<QString, int> kept = state().unreadCounts;
    m_chatIdAliases = loaded.lists.chatIdAliases;
    m_chatIds = loaded.lists.chatIds;
    m_listedRecords = loaded.records;
    m_listsShown = true;
    const bool signedIn = !userId().isEmpty();
    // After the aliases: counts add up under the new canonical ids. A chat whose count was not
    // asked keeps the one its socket kept.
    QHash<QString, int> counts;
    if (signedIn) {
        counts = countsByCanonicalId(loaded.countedIds, loaded.counts);
        m_counts.asked(loaded.countedIds);
        for (const QString &id : std::as_const(m_chatIds)) {
            if (loaded.countedIds.contains(id))
                continue;
            const QString key = canonicalChatId(id);
            if (const int count = kept.value(key); count > 0 && !counts.contains(key))
                counts.insert(key, count);
        }
    }
    update([&](State &s) {
        s.chats = loaded.lists.chats;
        s.archivedChats = loaded.lists.archivedChats;
        s.isListLoading = false;
        s.isListRefreshing = false;
        s.canLoadMoreChats = loaded.pageSize == s.chatPageSize;
        s.chatPageIndex = 1;
        ChatListChanges::setUnreadCounts(s, counts);
    });
}

void ChatProvider::toggleSection(ChatOrigin origin)
{
    update([&](State &s) {
        if (!s.expandedSections.remove(int(origin)))
            s.expandedSections.insert(int(origin));
    });
}

void ChatProvider::toggleShowArchivedChats()
{
    update([](State &s) { s.showArchivedChats = !s.showArchivedChats; });
}

void ChatProvider::refreshUnreadCount()
{
    // Nobody waits: failures are logged inside.
    [](ChatProvider *provider) -> QCoro::Task<> { co_await provider->refreshUnreadCounts(); }(this);
}

QCoro::Task<> ChatProvider::refreshUnreadCounts()
{
    if (userId().isEmpty()) {
        setUnreadCounts({});
        co_return;
    }
    // With no known chats a refresh loads them, so a fresh sign-in shows its counts.
    if (m_chatIds.isEmpty()) {
        co_await loadChats();
        co_return;
    }
    QPointer<ChatProvider> self(this);
    const LatestRequest::Ticket ticket = m_requests.current();
    QCoro::Task<> counts = loadUnreadCounts(m_chatIds, ticket);
    co_await std::move(counts);
    if (!self || !m_requests.isCurrent(ticket))
        co_return;
    QCoro::Task<> listen = m_listeners->listen(m_chatIds);
    co_await std::move(listen);
}

QHash<QString, int> ChatProvider::countsByCanonicalId(const QStringList &ids, const QList<qint64> &counts) const
{
    QHash<QString, int> out;
    for (qsizetype i = 0; i < ids.size() && i < counts.size(); ++i) {
        if (counts[i] > 0)
            out[canonicalChatId(ids[i])] += int(counts[i]);
    }
    return out;
}

QCoro::Task<> ChatProvider::loadUnreadCounts(QStringList ids, LatestRequest::Ticket ticket)
{
    if (userId().isEmpty() || ids.isEmpty()) {
        setUnreadCounts({});
        co_return;
    }
    QPointer<ChatProvider> self(this);
    QCoro::Task<std::optional<QList<qint64>>> asking
        = m_counts.askAll(ids, [self, ticket] { return self && self->m_requests.isCurrent(ticket); });
    const std::optional<QList<qint64>> counts = co_await std::move(asking);
    if (!counts)
        co_return;
    setUnreadCounts(countsByCanonicalId(ids, *counts));
}

QCoro::Task<> ChatProvider::recount(QString chatId)
{
    // Messages written while the socket was down reached nobody: take the count from the server.
    QPointer<ChatProvider> self(this);
    const LatestRequest::Ticket ticket = m_requests.current();
    try {
        QCoro::Task<std::optional<ChatUnreadCounts::Recount>> asking = m_counts.askAgain(
            chatId, [self](const QString &id) { return self->canonicalChatId(id); },
            [self, ticket] { return self && self->m_requests.isCurrent(ticket); });
        const std::optional<ChatUnreadCounts::Recount> recounted = co_await std::move(asking);
        if (!recounted)
            co_return;
        const QString &id = recounted->chatId;
        updateUnreadCount(id, id == state().currentChatId ? 0 : int(recounted->count));
    } catch (...) {
        if (self)
            Logger::error(QStringLiteral("Failed to load unread count for chat ") + chatId,
                          exceptionText(std::current_exception()));
    }
}

void ChatProvider::handleSocketEvent(const QString &chatId, const WebsocketRecieveMessage &record)
{
    const ChatListChanges::Frame frame = ChatListChanges::frameOf(record);
    const QString id = canonicalChatId(chatId);
    if (frame.kind == ChatListChanges::Frame::Kind::read) {
        if (!frame.sentBy.isEmpty() && frame.sentBy == userId())
            updateUnreadCount(id, 0);
        return;
    }
    if (frame.kind != ChatListChanges::Frame::Kind::message)
        return;
    // Every message, one's own included, moves the chat's last-message time.
    update([&](State &s) { ChatListChanges::touchLastMessage(s, id, *frame.writtenAt); });
    if (frame.sentBy == userId())
        return;
    m_counts.counted(id);
    if (id == state().currentChatId)
        updateUnreadCount(id, 0);
    else
        updateUnreadCount(id, state().unreadCounts.value(id, 0) + 1);
}

void ChatProvider::setUnreadCounts(QHash<QString, int> counts)
{
    update([&](State &s) { ChatListChanges::setUnreadCounts(s, std::move(counts)); });
}

void ChatProvider::updateUnreadCount(const QString &chatId, int count)
{
    update([&](State &s) { ChatListChanges::setUnreadCount(s, chatId, count); });
}

void ChatProvider::resetState()
{
    m_requests.drop();
    m_listeners->stop();
    m_chatIdAliases.clear();
    m_chatIds.clear();
    m_counts.clear();
    m_listedRecords.clear();
    m_selection.reset();
    m_listsShown = false;
    setState(State{});
}
