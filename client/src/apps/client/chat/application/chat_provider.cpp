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
    if (!initialChatId || initialChatId->isEmpty()) {
        // The selection clears at once; the lists reload behind what is shown.
        clearMissionContext();
        m_selectionRecord = {};
        update([](State &s) {
            s.currentChatId.clear();
            s.currentChatOrigin.reset();
            s.currentChat.reset();
            s.currentChatFailure.reset();
        });
        QCoro::Task<> reload = loadChats();
        co_await std::move(reload);
        co_return;
    }
    // The chat is selected at once, with what the lists know of it, and its record is asked
    // beside the reload of the lists, which runs behind it.
    const bool listsKnown = m_listsShown;
    const QString id = canonicalChatId(*initialChatId);
    const ChatSummaryPtr summary = findSummary(id);
    const auto listed = m_records.constFind(id);
    update([&](State &s) {
        forgetOtherChat(s, id);
        if (s.currentChatId != id && listed != m_records.cend())
            s.currentChat = *listed;
        s.currentChatId = id;
        // The origin follows the chat, as a tap would set it: a link must not inherit the
        // previous chat's section (the action card reads it).
        if (summary)
            s.currentChatOrigin = summary->origin;
        else
            s.currentChatOrigin.reset();
    });
    const std::shared_ptr<RecordAnswer> answer = fetchRecord(id);
    m_selectionRecord = {id, answer};
    QCoro::Task<> reload = loadChats();
    QCoro::Task<std::optional<Chat>> taking = takeRecord(id, answer, ticket);
    const std::optional<Chat> chat = co_await std::move(taking);
    if (!self || !m_requests.isCurrent(ticket))
        co_return;
    // With the lists known, the chat's mission is known too: loaded beside the reload.
    QString missionId;
    std::optional<QCoro::Task<>> context;
    if (chat && listsKnown) {
        missionId = missionIdFor(id, *chat);
        context.emplace(loadMissionContext(missionId));
    }
    co_await std::move(reload);
    if (!self || !m_requests.isCurrent(ticket))
        co_return;
    if (state().currentChatId != id) {
        if (context)
            co_await std::move(*context);
        co_return;
    }
    {
        // The chat's section as the reloaded lists have it (a chat new since the last load, or a
        // first load, has one only now).
        const ChatSummaryPtr loaded = findSummary(id);
        update([&](State &s) {
            if (loaded)
                s.currentChatOrigin = loaded->origin;
            else
                s.currentChatOrigin.reset();
        });
    }
    if (!chat) {
        if (context)
            co_await std::move(*context);
        co_return;
    }
    // The reloaded lists decide the mission; one that changed with them is loaded after the
    // earlier one, so that it is the one that stays.
    const QString reloadedMissionId = missionIdFor(id, *chat);
    if (context) {
        co_await std::move(*context);
        if (!self || !m_requests.isCurrent(ticket) || reloadedMissionId == missionId || state().currentChatId != id)
            co_return;
    }
    QCoro::Task<> reloaded = loadMissionContext(reloadedMissionId);
    co_await std::move(reloaded);
}

void ChatProvider::forgetOtherChat(State &s, const QString &chatId)
{
    // Another chat's record and failure never show under this one's header.
    if (s.currentChat && s.currentChat->id() != chatId)
        s.currentChat.reset();
    s.currentChatFailure.reset();
}

void ChatProvider::clearMissionContext()
{
    if (m_deps.missionContext.clear)
        m_deps.missionContext.clear();
}

QCoro::Task<> ChatProvider::loadChats()
{
    // Every page opening asks anew, even beside a load on its way: that one may predate a change
    // the user expects to see.
    QCoro::Task<> load = runLoad();
    co_await std::move(load);
}

bool ChatProvider::countKnown(const QString &chatId) const
{
    const auto at = m_countedAt.constFind(chatId);
    return at != m_countedAt.cend() && m_listeners->listening(chatId) && m_listeners->endings(chatId) == *at;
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
                                  .countKnown = [self](const QString &id) { return self && self->countKnown(id); }},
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
    m_records = loaded.records;
    m_listsShown = true;
    const bool signedIn = !userId().isEmpty();
    // After the aliases: counts add up under the new canonical ids. A chat whose count was not
    // asked keeps the one its socket kept.
    QHash<QString, int> counts;
    if (signedIn) {
        counts = countsByCanonicalId(loaded.countedIds, loaded.counts);
        for (const QString &id : std::as_const(loaded.countedIds))
            m_countedAt.insert(id, m_listeners->endings(id));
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
    // What stays shown when the chat's own record cannot be had.
    const std::optional<Chat> before = state().currentChat;
    if (state().currentChatId != id || state().currentChatFailure) {
        const auto listed = m_records.constFind(id);
        update([&](State &s) {
            forgetOtherChat(s, id);
            s.currentChatId = id;
            s.currentChatOrigin = origin;
            // The listed record shows at once; the chat's own answer replaces it.
            if (listed != m_records.cend())
                s.currentChat = *listed;
        });
    }
    updateUnreadCount(id, 0);
    const std::shared_ptr<RecordAnswer> answer = fetchRecord(id);
    m_selectionRecord = {id, answer};
    QCoro::Task<std::optional<Chat>> taking = takeRecord(id, answer, ticket);
    const std::optional<Chat> fetched = co_await std::move(taking);
    if (!self || !m_requests.isCurrent(ticket) || state().currentChatId != id)
        co_return;
    // The mission and the read receipt each need only the record: asked together.
    std::optional<QCoro::Task<>> context;
    if (fetched)
        context.emplace(loadMissionContext(missionIdFor(id, *fetched)));
    const std::optional<Chat> record = fetched ? fetched : before;
    std::exception_ptr receiptFailure;
    if (record && record->id() == id && record->participants() && !record->participants()->isEmpty()) {
        // Read once shown: the receipt follows the messages of a conversation opened beside.
        if (m_deps.conversationLoaded) {
            QCoro::Task<> shown = m_deps.conversationLoaded(id);
            co_await std::move(shown);
            if (!self || !m_requests.isCurrent(ticket))
                co_return;
        }
        try {
            QCoro::Task<> markRead = m_deps.backend->markChatAsRead(id);
            co_await std::move(markRead);
        } catch (...) {
            receiptFailure = std::current_exception();
        }
    }
    if (!self)
        co_return;
    if (context)
        co_await std::move(*context);
    if (receiptFailure)
        std::rethrow_exception(receiptFailure); // a failure reaches the caller
}

std::shared_ptr<ChatProvider::RecordAnswer> ChatProvider::fetchRecord(const QString &chatId)
{
    if (std::shared_ptr<RecordAnswer> running = m_recordFetches.value(chatId))
        return running;
    auto answer = std::make_shared<RecordAnswer>();
    m_recordFetches.insert(chatId, answer);
    runRecordFetch(m_deps.backend, chatId, answer, this);
    return answer;
}

QCoro::Task<> ChatProvider::runRecordFetch(std::shared_ptr<VxServiceClientService> backend, QString chatId,
                                           std::shared_ptr<RecordAnswer> answer, QPointer<ChatProvider> owner)
{
    try {
        QCoro::Task<Chat> fetch = backend->chatById(chatId);
        answer->chat = co_await std::move(fetch);
    } catch (...) {
        answer->error = std::current_exception();
    }
    if (owner && owner->m_recordFetches.value(chatId) == answer)
        owner->m_recordFetches.remove(chatId);
    answer->done.end();
}

QCoro::Task<Chat> ChatProvider::awaitRecord(std::shared_ptr<RecordAnswer> answer)
{
    QFuture<void> done = answer->done.ended();
    co_await done;
    if (answer->error)
        std::rethrow_exception(answer->error);
    co_return Chat(*answer->chat);
}

QCoro::Task<Chat> ChatProvider::conversationRecord(QString chatId)
{
    std::shared_ptr<RecordAnswer> answer;
    // The selection's record is taken once, while the chat is still selected; a failed one is
    // asked again.
    const bool failed = m_selectionRecord.answer && m_selectionRecord.answer->done.ended().isFinished()
        && m_selectionRecord.answer->error;
    if (m_selectionRecord.answer && m_selectionRecord.chatId == chatId && state().currentChatId == chatId && !failed)
        answer = std::exchange(m_selectionRecord.answer, nullptr);
    else
        answer = fetchRecord(chatId);
    return awaitRecord(std::move(answer));
}

QCoro::Task<std::optional<Chat>> ChatProvider::takeRecord(QString chatId, std::shared_ptr<RecordAnswer> answer,
                                                          LatestRequest::Ticket ticket)
{
    QPointer<ChatProvider> self(this);
    std::optional<Chat> chat;
    try {
        QCoro::Task<Chat> waiting = awaitRecord(std::move(answer));
        chat = co_await std::move(waiting);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (self) {
            Logger::error(QStringLiteral("Failed to load chat details"), exceptionText(error));
            // Said under the chat's own header, with Retry; a record of its own already shown for it
            // stays, the list's stand-in does not.
            const bool ownShown = state().currentChat && m_ownRecordChatId == chatId;
            if (m_requests.isCurrent(ticket) && state().currentChatId == chatId && !ownShown)
                update([&](State &s) {
                    s.currentChat.reset();
                    s.currentChatFailure = FailureStatus::of(error);
                });
        }
        co_return std::nullopt;
    }
    if (!self || !m_requests.isCurrent(ticket))
        co_return std::nullopt;
    // A slower answer for a chat that is no longer selected must not show under another.
    if (state().currentChatId != chatId)
        co_return std::nullopt;
    m_ownRecordChatId = chatId;
    update([&](State &s) {
        s.currentChat = chat;
        s.currentChatFailure.reset();
    });
    co_return chat;
}

QString ChatProvider::missionIdFor(const QString &chatId, const Chat &chat) const
{
    // The listed summary decides the mission (an archived one has none); an unlisted chat falls
    // back to its last mission.
    if (const auto summary = findSummary(chatId))
        return summary->groupMissionId.value_or(QString());
    return chat.lastMissionId().value_or(QString());
}

QCoro::Task<> ChatProvider::loadMissionContext(QString missionId)
{
    QPointer<ChatProvider> self(this);
    if (missionId.isEmpty()) {
        clearMissionContext();
        co_return;
    }
    if (!m_deps.missionContext.load)
        co_return;
    try {
        QCoro::Task<> context = m_deps.missionContext.load(missionId);
        co_await std::move(context);
    } catch (...) {
        if (self)
            Logger::error(QStringLiteral("Failed to load chat details"), exceptionText(std::current_exception()));
    }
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
    for (const QString &id : std::as_const(ids))
        m_countedAt.insert(id, m_listeners->endings(id));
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
            m_countedAt.insert(chatId, m_listeners->endings(chatId));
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
    m_records.clear();
    m_recordFetches.clear();
    m_selectionRecord = {};
    m_countedAt.clear();
    m_listsShown = false;
    setState(State{});
}
