// SPDX-License-Identifier: MIT
#include "chat_provider.h"

#include "chat_list_fetch.h"

#include "core/services/chat/chat_socket_service.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "core/services/facade/vx_service_client_service.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

#include <vector>

using tasklora::Logger;

ChatProvider::ChatProvider(Dependencies dependencies, QObject *parent)
    : StateStore<ChatListState, ChatUnreadSource>(parent), m_deps(std::move(dependencies))
{
    if (!m_deps.timers)
        m_deps.timers = std::make_shared<QtChatTimers>();
    m_listeners = new ChatListSockets(
        m_deps.sockets, m_deps.timers, m_deps.random,
        {.frame
         = [this](const QString &chatId, const WebsocketRecieveMessage &record) { handleSocketEvent(chatId, record); },
         .wanted = [this](const QString &chatId) { return !userId().isEmpty() && m_chatIds.contains(chatId); },
         .back = [this](const QString &chatId) { recount(chatId); }},
        this);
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
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

QCoro::Task<> ChatProvider::initializeChatData(std::optional<QString> initialChatId)
{
    QPointer<ChatProvider> self(this);
    const LatestRequest::Ticket ticket = m_requests.current();
    co_await loadChats();
    if (!self || !m_requests.isCurrent(ticket))
        co_return;
    if (initialChatId && !initialChatId->isEmpty()) {
        const QString id = canonicalChatId(*initialChatId);
        const ChatSummaryPtr summary = findSummary(id);
        update([&](State &s) {
            forgetOtherChat(s, id);
            s.currentChatId = id;
            // The origin follows the chat, as a tap would set it: a link must not inherit the
            // previous chat's section (the action card reads it).
            if (summary)
                s.currentChatOrigin = summary->origin;
            else
                s.currentChatOrigin.reset();
        });
        QCoro::Task<> details = getChatById(id, ticket);
        co_await std::move(details);
        co_return;
    }
    clearMissionContext();
    update([](State &s) {
        s.currentChatId.clear();
        s.currentChatOrigin.reset();
        s.currentChat.reset();
        s.currentChatFailure.reset();
    });
}

void ChatProvider::clearMissionContext()
{
    if (m_deps.missionContext.clear)
        m_deps.missionContext.clear();
}

QCoro::Task<> ChatProvider::loadChats()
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
            = ChatListLoad::load({.backend = m_deps.backend, .missions = m_deps.missions, .userId = userId()}, wanted);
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
    m_chatIdAliases = loaded.lists.chatIdAliases;
    m_chatIds = loaded.lists.chatIds;
    const bool signedIn = !userId().isEmpty();
    // After the aliases: counts add up under the new canonical ids.
    const QHash<QString, int> counts
        = signedIn ? countsByCanonicalId(loaded.countedIds, loaded.counts) : QHash<QString, int>();
    update([&](State &s) {
        s.chats = loaded.lists.chats;
        s.archivedChats = loaded.lists.archivedChats;
        s.isListLoading = false;
        s.isListRefreshing = false;
        s.canLoadMoreChats = loaded.pageSize == s.chatPageSize;
        s.chatPageIndex = 1;
        s.unreadCounts = counts;
        s.totalUnreadCount = 0;
        for (const int count : std::as_const(counts))
            s.totalUnreadCount += count;
    });
}

QCoro::Task<> ChatProvider::selectChat(QString chatId, ChatOrigin origin)
{
    QPointer<ChatProvider> self(this);
    const LatestRequest::Ticket ticket = m_requests.current();
    const QString id = canonicalChatId(chatId);
    if (const auto summary = findSummary(id))
        origin = summary->origin;
    if (state().currentChatId != id || state().currentChatFailure) {
        update([&](State &s) {
            forgetOtherChat(s, id);
            s.currentChatId = id;
            s.currentChatOrigin = origin;
        });
    }
    updateUnreadCount(id, 0);
    QCoro::Task<> details = getChatById(id, ticket);
    co_await std::move(details);
    if (!self || !m_requests.isCurrent(ticket))
        co_return;
    const auto &chat = state().currentChat;
    if (chat && chat->id() == id && chat->participants() && !chat->participants()->isEmpty()) {
        QCoro::Task<> markRead = m_deps.backend->markChatAsRead(id);
        co_await std::move(markRead); // a failure reaches the caller
    }
}

QCoro::Task<> ChatProvider::getChatById(QString chatId, LatestRequest::Ticket ticket)
{
    QPointer<ChatProvider> self(this);
    const auto backend = m_deps.backend;
    try {
        QCoro::Task<Chat> fetch = backend->chatById(chatId);
        const Chat chat = co_await std::move(fetch);
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        // A slower answer for a chat that is no longer selected must not show under another.
        if (state().currentChatId != chatId)
            co_return;
        update([&](State &s) {
            s.currentChat = chat;
            s.currentChatFailure.reset();
        });

        // The listed summary decides the mission (an archived one has none); an unlisted chat
        // falls back to its last mission.
        QString missionId;
        if (const auto summary = findSummary(chatId))
            missionId = summary->groupMissionId.value_or(QString());
        else
            missionId = chat.lastMissionId().value_or(QString());
        if (missionId.isEmpty()) {
            clearMissionContext();
        } else if (m_deps.missionContext.load) {
            QCoro::Task<> context = m_deps.missionContext.load(missionId);
            co_await std::move(context);
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (self)
            Logger::error(QStringLiteral("Failed to load chat details"), exceptionText(error));
        // Said under the chat's own header, with Retry; a record already shown for it stays.
        if (self && m_requests.isCurrent(ticket) && state().currentChatId == chatId && !state().currentChat)
            update([&](State &s) { s.currentChatFailure = FailureStatus::of(error); });
    }
}

void ChatProvider::forgetOtherChat(State &s, const QString &chatId)
{
    // Another chat's record and failure never show under this one's header.
    if (s.currentChat && s.currentChat->id() != chatId)
        s.currentChat.reset();
    s.currentChatFailure.reset();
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
    // All requested at once, then awaited in order.
    std::vector<QCoro::Task<qint64>> tasks;
    for (const QString &id : std::as_const(ids))
        tasks.push_back(ChatListFetch::unreadCount(m_deps.backend, id));
    QList<qint64> counts;
    for (QCoro::Task<qint64> &task : tasks) {
        counts << co_await std::move(task);
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
    }
    setUnreadCounts(countsByCanonicalId(ids, counts));
}

QCoro::Task<> ChatProvider::recount(QString chatId)
{
    // Messages written while the socket was down reached nobody: take the count from the server.
    QPointer<ChatProvider> self(this);
    const LatestRequest::Ticket ticket = m_requests.current();
    try {
        // A message that arrives while the count is asked may or may not be in the answer:
        // then the answer is dropped and the count asked again (a few times at most).
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QString id = canonicalChatId(chatId);
            const quint64 framesBefore = m_countedFrames.value(id);
            QCoro::Task<qint64> ask = m_deps.backend->getUnreadCountByChatId(chatId);
            const qint64 count = co_await std::move(ask);
            if (!self || !m_requests.isCurrent(ticket))
                co_return;
            if (m_countedFrames.value(id) != framesBefore && attempt < 4)
                continue;
            updateUnreadCount(id, id == state().currentChatId ? 0 : int(count));
            break;
        }
    } catch (...) {
        if (self)
            Logger::error(QStringLiteral("Failed to load unread count for chat ") + chatId,
                          exceptionText(std::current_exception()));
    }
}

void ChatProvider::handleSocketEvent(const QString &chatId, const WebsocketRecieveMessage &record)
{
    QString sender;
    std::optional<DateTime> writtenAt;
    if (const auto *m = record.as<WebsocketRecieveTextMessage>()) {
        sender = m->sentBy;
        writtenAt = m->createdAt;
    } else if (const auto *m = record.as<WebsocketRecieveImageMessage>()) {
        sender = m->sentBy;
        writtenAt = m->createdAt;
    } else if (const auto *m = record.as<WebsocketRecieveVoiceMessage>()) {
        sender = m->sentBy;
        writtenAt = m->createdAt;
    } else if (const auto *m = record.as<WebsocketRecieveReadMessage>()) {
        if (!m->sentBy.isEmpty() && m->sentBy == userId())
            updateUnreadCount(canonicalChatId(chatId), 0);
        return;
    } else {
        return;
    }
    // Every message, one's own included, moves the chat's last-message time.
    touchLastMessage(canonicalChatId(chatId), *writtenAt);
    if (sender == userId())
        return;
    const QString id = canonicalChatId(chatId);
    ++m_countedFrames[id];
    if (id == state().currentChatId)
        updateUnreadCount(id, 0);
    else
        updateUnreadCount(id, state().unreadCounts.value(id, 0) + 1);
}

void ChatProvider::touchLastMessage(const QString &chatId, const DateTime &at)
{
    State s = state();
    bool changed = false;
    for (QList<ChatSummaryPtr> *list : {&s.chats, &s.archivedChats}) {
        for (ChatSummaryPtr &summary : *list) {
            if (summary->chatId != chatId
                || (summary->lastMessageAt && summary->lastMessageAt->compareInstant(at) >= 0))
                continue;
            auto next = std::make_shared<ChatSummary>(*summary);
            next->lastMessageAt = at;
            if (next->activityAt.compareInstant(at) < 0)
                next->activityAt = at;
            summary = std::move(next);
            changed = true;
        }
        // Newest first, as a load sorts them.
        std::stable_sort(list->begin(), list->end(), [](const ChatSummaryPtr &a, const ChatSummaryPtr &b) {
            return a->activityAt.compareInstant(b->activityAt) > 0;
        });
    }
    if (changed)
        setState(std::move(s));
}

void ChatProvider::setUnreadCounts(QHash<QString, int> counts)
{
    int total = 0;
    for (const int c : std::as_const(counts))
        total += c;
    update([&](State &s) {
        s.unreadCounts = std::move(counts);
        s.totalUnreadCount = total;
    });
}

void ChatProvider::updateUnreadCount(const QString &chatId, int count)
{
    QHash<QString, int> counts = state().unreadCounts;
    if (count > 0)
        counts.insert(chatId, count);
    else if (!counts.remove(chatId))
        return;
    setUnreadCounts(std::move(counts));
}

void ChatProvider::resetState()
{
    m_requests.drop();
    m_listeners->stop();
    m_chatIdAliases.clear();
    m_chatIds.clear();
    m_countedFrames.clear();
    setState(State{});
}
