// SPDX-License-Identifier: MIT
#include "chat_message_provider.h"

#include "chat_message_merge.h"
#include "chat_view_records.h"

#include "core/services/chat/chat_socket_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "helpers/exception_text.h"
#include "model/record_json.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

#include <QDateTime>
#include <QStringBuilder>

#include <algorithm>

using tasklora::Logger;

ChatMessageProvider::Dependencies ChatMessageProvider::withTimers(Dependencies dependencies)
{
    if (!dependencies.timers)
        dependencies.timers = std::make_shared<QtChatTimers>();
    return dependencies;
}

ChatMessageProvider::ChatMessageProvider(QString chatId, Dependencies dependencies, QObject *parent)
    : StateStore<ChatMessageState>(parent), m_chatId(std::move(chatId)), m_deps(withTimers(std::move(dependencies))),
      m_pending(m_deps.timers), m_sender(*this)
{
    m_socket
        = new ChatConversationSocket(m_chatId, m_deps.sockets, m_deps.timers, m_deps.random,
                                     {.frame = [this](const WebsocketRecieveMessage &record) { handleFrame(record); },
                                      .back = [this] { catchUp(m_requests.current()); },
                                      .online = [this](bool online) { setOffline(!online); }},
                                     this);
}

ChatMessageProvider::~ChatMessageProvider()
{
    // Before the members go: no frame or timer reaches them after this.
    m_socket->leave();
    m_pending.stopAll(false);
}

QString ChatMessageProvider::base() const
{
    return m_deps.backendWeb ? m_deps.backendWeb() : QString();
}

bool ChatMessageProvider::markSeen(const QString &id)
{
    return m_seen.insert(id);
}

void ChatMessageProvider::shareSender(ChatViewMessage &message)
{
    constexpr qsizetype senderLimit = 32; // a chat has two or three; never grows with the history
    const auto known = m_senders.constFind(message.sentBy);
    if (known != m_senders.cend())
        message.sentBy = *known;
    else if (m_senders.size() < senderLimit)
        m_senders.insert(message.sentBy);
}

bool ChatMessageProvider::isArchived(const QString &chatId) const
{
    return m_deps.phaseOf && m_deps.phaseOf(chatId) == ChatLifecyclePhase::archived;
}

void ChatMessageProvider::noteMessagesChanged(std::optional<QList<qsizetype>> inserted, QList<qsizetype> updated)
{
    ++m_change.revision;
    m_change.inserted = std::move(inserted);
    m_change.updated = std::move(updated);
}

void ChatMessageProvider::publish(ChatMessageState state)
{
    changeInPlace([&](ChatMessageState &current) {
        if (state == current)
            return false;
        // A state copied from the current one shares its list until the list is written to.
        if (!state.messages.isSharedWith(current.messages))
            noteMessagesChanged(std::nullopt);
        current = std::move(state);
        return true;
    });
}

void ChatMessageProvider::publish(ChatMessageState state, std::optional<QList<qsizetype>> inserted)
{
    changeInPlace([&](ChatMessageState &current) {
        if (state == current)
            return false;
        noteMessagesChanged(std::move(inserted));
        current = std::move(state);
        return true;
    });
}

QList<ChatViewMessage> ChatMessageProvider::takeMessages()
{
    QList<ChatViewMessage> list;
    changeInPlace([&](ChatMessageState &s) {
        list = std::exchange(s.messages, {});
        return false;
    });
    return list;
}

void ChatMessageProvider::putBack(QList<ChatViewMessage> list)
{
    changeInPlace([&](ChatMessageState &s) {
        s.messages = std::move(list);
        return false;
    });
}

void ChatMessageProvider::storeMessages(QList<ChatViewMessage> list, std::optional<QList<qsizetype>> inserted,
                                        QList<qsizetype> updated)
{
    changeInPlace([&](ChatMessageState &s) {
        noteMessagesChanged(std::move(inserted), std::move(updated));
        s.messages = std::move(list);
        return true;
    });
}

void ChatMessageProvider::applyCorrection(QList<ChatViewMessage> &list, const std::optional<Chat> &chat,
                                          std::optional<QList<qsizetype>> &inserted) const
{
    if (list.isEmpty())
        return;
    const QString firstSender = list.first().sentBy;
    applyCorrection(list, chat);
    if (inserted && list.first().sentBy != firstSender && (inserted->isEmpty() || inserted->first() != 0))
        inserted.reset();
}

void ChatMessageProvider::applyCorrection(QList<ChatViewMessage> &list, const std::optional<Chat> &chat) const
{
    if (list.isEmpty() || !m_deps.missions)
        return;
    ChatMessageMerge::correctFirstSender(list, chat, m_chatId, m_deps.missions->missionContext());
}

void ChatMessageProvider::publishMessages(QList<ChatViewMessage> list, std::optional<QList<qsizetype>> inserted)
{
    applyCorrection(list, state().currentChat, inserted);
    storeMessages(std::move(list), std::move(inserted));
}

std::optional<ChatMessageProvider::Held> ChatMessageProvider::held() const
{
    if (state().isLoading || !state().currentChat || state().currentChatId.isEmpty())
        return std::nullopt;
    Held held;
    held.otherUsers = state().otherUsers;
    held.chat = state().currentChat;
    // Rows being sent belong to this holder's sends; the next opening loads what the server got.
    qsizetype from = state().messages.size();
    qsizetype kept = 0;
    for (; from > 0 && kept < heldRowLimit; --from)
        kept += state().messages[from - 1].isPending() ? 0 : 1;
    held.messages.reserve(kept);
    for (qsizetype i = from; i < state().messages.size(); ++i) {
        if (!state().messages[i].isPending())
            held.messages << state().messages[i];
    }
    bool olderLeftOut = false;
    for (qsizetype i = 0; i < from && !olderLeftOut; ++i)
        olderLeftOut = !state().messages[i].isPending();
    held.olderReached = state().olderReached && !olderLeftOut;
    return held;
}

void ChatMessageProvider::showHeld(Held held)
{
    // Only a holder that has shown nothing yet takes them.
    if (state().isLoading || !state().currentChatId.isEmpty() || !state().messages.isEmpty())
        return;
    ChatMessageState s = state();
    s.messages = std::move(held.messages);
    s.otherUsers = std::move(held.otherUsers);
    s.currentChat = std::move(held.chat);
    s.olderReached = held.olderReached;
    for (const ChatViewMessage &m : std::as_const(s.messages))
        m_seen.insert(m.id);
    publish(std::move(s));
}

QCoro::Task<> ChatMessageProvider::initChat()
{
    if (state().isLoading)
        co_return;
    QPointer<ChatMessageProvider> self(this);
    const LatestRequest::Ticket ticket = m_requests.current();
    const QString chatId = m_chatId;
    const auto backend = m_deps.backend;
    {
        ChatMessageState s = state();
        s.isLoading = true;
        s.currentChatId = chatId;
        s.errorMessage.clear();
        publish(std::move(s));
    }
    try {
        // The chat and its latest page are asked for together.
        auto chatAnswer = backend->chatById(chatId);
        auto pageAnswer = backend->listMessages(std::nullopt, std::nullopt, chatId);
        const Chat chat = co_await std::move(chatAnswer);
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        const QString me = userId();
        QList<ChatViewUser> others;
        for (const ChatParticipant &p : chat.participants().value_or(QList<ChatParticipant>())) {
            if (me.isEmpty() || ChatViewRecords::participantUserId(p) != me)
                others << ChatViewRecords::userFromParticipant(p, base());
        }

        const auto page = co_await std::move(pageAnswer);
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        QList<ChatViewMessage> messages;
        const QString web = base();
        QSet<QString> pageIds;
        pageIds.reserve(page.items.size());
        for (const ChatMessageOutput &item : page.items)
            pageIds.insert(item.id());
        // Rows shown before the page (held from an earlier opening) that are older than the
        // whole page stay, when the page reaches them; otherwise there may be a gap between
        // them and the page, and the page alone is shown.
        const QList<ChatViewMessage> &shown = state().messages;
        const bool reaches = !page.olderReached
            && std::any_of(shown.cbegin(), shown.cend(), [&](const auto &m) { return pageIds.contains(m.id); });
        QList<ChatViewMessage> fresh;
        fresh.reserve(page.items.size());
        for (const ChatMessageOutput &item : page.items) {
            fresh << ChatMessageMerge::delivered(item, web, chatId);
            shareSender(fresh.last());
        }
        ChatMessageMerge::sortByCreation(fresh);
        bool olderReached = page.olderReached;
        if (reaches && !fresh.isEmpty()) {
            messages.reserve(shown.size() + fresh.size());
            for (const ChatViewMessage &m : shown) {
                if (!m.isPending() && !pageIds.contains(m.id) && ChatMessageMerge::createdBefore(m, fresh.first()))
                    messages << m;
            }
            if (!messages.isEmpty())
                olderReached = state().olderReached;
            messages << fresh;
        } else {
            messages = std::move(fresh);
        }
        applyCorrection(messages, chat);
        // Loaded ids count as seen, so a late frame for one of them is not shown twice.
        m_seen.clear();
        m_pending.forgetTexts();
        for (const ChatViewMessage &m : messages)
            m_seen.insert(m.id);

        co_await m_socket->connect();
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        ChatMessageState s = state();
        s.isLoading = false;
        s.newerReached = page.newerReached;
        s.olderReached = olderReached;
        s.totalItems = page.total;
        s.currentChat = chat;
        s.messages = std::move(messages);
        s.otherUsers = std::move(others);
        publish(std::move(s));
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        Logger::error(QStringLiteral("Failed to initialize chat ") + chatId, exceptionText(error));
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        ChatMessageState s = state();
        s.isLoading = false;
        s.errorMessage = failureTextOf(error);
        s.messages = {};
        publish(std::move(s));
    }
}

bool ChatMessageProvider::textFits(const QString &text, const std::optional<QString> &replyId) const
{
    return ChatSocketService::fitsOneFrame(WebsocketSendTextMessage{m_chatId, text, userId(), replyId});
}

void ChatMessageProvider::setOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    announce();
}

QCoro::Task<> ChatMessageProvider::catchUp(LatestRequest::Ticket ticket)
{
    QPointer<ChatMessageProvider> self(this);
    const LatestRequest::Ticket run = m_catchUps.start();
    m_catchingUp = true;
    const bool fetched = co_await fetchMissed(ticket);
    // A later re-registration does the sending again itself.
    if (!self || !m_requests.isCurrent(ticket) || !m_catchUps.isCurrent(run))
        co_return;
    m_catchingUp = false;
    m_sender.sendUnconfirmed(fetched);
}

QCoro::Task<bool> ChatMessageProvider::fetchMissed(LatestRequest::Ticket ticket)
{
    // Messages written while the socket was down came to nobody: read them from the history,
    // newer than the newest one shown.
    QPointer<ChatMessageProvider> self(this);
    const auto backend = m_deps.backend;
    const QString chatId = m_chatId;
    std::optional<QString> anchor;
    for (auto it = state().messages.crbegin(); it != state().messages.crend(); ++it) {
        if (!it->isPending()) {
            anchor = it->id;
            break;
        }
    }
    try {
        for (int pageCount = 0; pageCount < catchUpPageLimit; ++pageCount) {
            const auto page = co_await backend->listMessages(anchor, std::nullopt, chatId);
            if (!self || !m_requests.isCurrent(ticket))
                co_return false;
            QList<ChatViewMessage> list = takeMessages();
            std::optional<QList<qsizetype>> inserted = mergePage(list, page.items);
            changeInPlace([&page](ChatMessageState &s) {
                s.newerReached = page.newerReached;
                return false; // announced with the messages
            });
            publishMessages(std::move(list), std::move(inserted));
            if (page.items.isEmpty() || page.newerReached || !anchor)
                break;
            anchor = page.items.last().id();
        }
    } catch (...) {
        if (self && m_requests.isCurrent(ticket))
            Logger::error(QStringLiteral("Failed to fetch missed messages for chat ") + chatId,
                          exceptionText(std::current_exception()));
        co_return false;
    }
    co_return true;
}

void ChatMessageProvider::handleFrame(const WebsocketRecieveMessage &record)
{
    switch (record.messageType()) {
    case WebSocketRecieveMessageType::react:
        applyReact(*record.as<WebsocketRecieveReactMessage>());
        return;
    case WebSocketRecieveMessageType::read:
        applyRead(*record.as<WebsocketRecieveReadMessage>());
        return;
    case WebSocketRecieveMessageType::ping:
        return;
    case WebSocketRecieveMessageType::image:
    case WebSocketRecieveMessageType::voice:
        applyMedia(record);
        return;
    case WebSocketRecieveMessageType::text:
        applyText(record, *record.as<WebsocketRecieveTextMessage>());
        return;
    }
}

void ChatMessageProvider::applyReact(const WebsocketRecieveReactMessage &frame)
{
    const bool noticeBefore = m_pending.hasUndeliveredReaction();
    if (frame.sentBy == userId())
        m_pending.takeReaction(frame.messageId, frame.reaction);
    QList<ChatViewMessage> list = takeMessages();
    const qsizetype index = ChatMessageMerge::applyReaction(list, frame);
    if (index < 0) {
        putBack(std::move(list));
        if (noticeBefore != m_pending.hasUndeliveredReaction())
            announce();
        return;
    }
    // A reaction is no page request: isRefreshing stays as it is.
    storeMessages(std::move(list), QList<qsizetype>(), {index});
}

void ChatMessageProvider::applyRead(const WebsocketRecieveReadMessage &frame)
{
    if (frame.sentBy == userId())
        m_pending.takeRead(frame.messageId);
    QList<ChatViewMessage> list = takeMessages();
    QList<qsizetype> changed = ChatMessageMerge::applyRead(list, frame);
    if (changed.isEmpty())
        putBack(std::move(list));
    else
        storeMessages(std::move(list), QList<qsizetype>(), std::move(changed));
}

void ChatMessageProvider::applyMedia(const WebsocketRecieveMessage &record)
{
    std::optional<ChatViewMessage> m = ChatMessageMerge::fromMedia(record, base(), m_chatId);
    if (!m)
        return;
    QList<ChatViewMessage> list = takeMessages();
    std::optional<QList<qsizetype>> inserted = QList<qsizetype>();
    const auto *image = record.as<WebsocketRecieveImageMessage>();
    if (image && m->sentBy == userId()) {
        // Our own picture arrived: its local placeholder goes.
        if (const auto pendingId = m_pending.takePicture(image->fileId)) {
            list.removeIf([&](const ChatViewMessage &e) { return e.id == *pendingId; });
            inserted.reset();
        }
    }
    if (markSeen(m->id)) {
        shareSender(*m);
        const qsizetype at = ChatMessageMerge::insertSorted(list, std::move(*m));
        if (inserted)
            *inserted << at;
    }
    publishMessages(std::move(list), std::move(inserted));
}

void ChatMessageProvider::applyText(const WebsocketRecieveMessage &record, const WebsocketRecieveTextMessage &frame)
{
    // Ids only: the message's words stay out of the log.
    Logger::info(QString(QLatin1String("Websocket frame: kind=") % record.kindText() % QLatin1String(" chatId=")
                         % m_chatId % QLatin1String(" messageId=") % frame.id % QLatin1String(" sentBy=")
                         % frame.sentBy));
    QList<ChatViewMessage> list = takeMessages();
    std::optional<QList<qsizetype>> inserted = QList<qsizetype>();
    if (frame.sentBy == userId()) {
        // Our own echo confirms the oldest pending text with the same words, and only that one.
        if (const auto pendingId = m_pending.takeText(frame.message)) {
            // Pending texts are among the newest rows: look from the end.
            for (qsizetype i = list.size() - 1; i >= 0; --i) {
                if (list[i].id == *pendingId) {
                    list.removeAt(i);
                    inserted.reset();
                    break;
                }
            }
        }
    }
    if (markSeen(frame.id)) {
        ChatViewMessage m = ChatMessageMerge::fromText(frame);
        shareSender(m);
        const qsizetype at = ChatMessageMerge::insertSorted(list, std::move(m));
        if (inserted)
            *inserted << at;
    }
    publishMessages(std::move(list), std::move(inserted));
}

bool ChatMessageProvider::settleStored(QList<ChatViewMessage> &list, const ChatMessageOutput &stored)
{
    // Only what was sent from here waits for a twin; another user's message never settles one.
    if (m_pending.isEmpty() || stored.sentBy() != userId())
        return false;
    const std::optional<QString> pendingId = m_pending.takeStored(stored);
    return pendingId && list.removeIf([&](const ChatViewMessage &e) { return e.id == *pendingId; }) > 0;
}

std::optional<QList<qsizetype>> ChatMessageProvider::mergePage(QList<ChatViewMessage> &list,
                                                               const QList<ChatMessageOutput> &items)
{
    // Only the page's messages not held yet are placed, each where it belongs (after held ones
    // of the same time): a page costs the same however long the history is.
    QList<ChatViewMessage> fresh;
    bool settled = false;
    const QString web = base();
    for (const ChatMessageOutput &item : items) {
        if (!markSeen(item.id()))
            continue;
        settled = settleStored(list, item) || settled;
        fresh << ChatMessageMerge::delivered(item, web, m_chatId);
        shareSender(fresh.last());
    }
    ChatMessageMerge::sortByCreation(fresh);
    std::optional<QList<qsizetype>> inserted = ChatMessageMerge::insertSorted(list, std::move(fresh));
    if (settled)
        inserted.reset();
    return inserted;
}

QCoro::Task<> ChatMessageProvider::loadMore(Direction direction, ChatViewMessage message)
{
    return loadPage(direction, std::make_shared<const ChatViewMessage>(std::move(message)));
}

QCoro::Task<> ChatMessageProvider::loadPage(Direction direction, std::shared_ptr<const ChatViewMessage> anchor)
{
    if (state().lastMessage == *anchor)
        co_return;
    if ((direction == Direction::next && state().newerReached)
        || (direction == Direction::previous && state().olderReached))
        co_return;
    QPointer<ChatMessageProvider> self(this);
    const LatestRequest::Ticket ticket = m_requests.current();
    const QString chatId = m_chatId;
    const auto backend = m_deps.backend;
    {
        ChatMessageState s = state();
        s.isRefreshing = true;
        s.errorMessage.clear();
        publish(std::move(s));
    }
    std::optional<QString> after, before;
    if (direction == Direction::previous)
        before = anchor->id;
    else
        after = anchor->id;
    std::optional<ChatMessagePageList<ChatMessageOutput>> page;
    std::exception_ptr error;
    try {
        page = co_await backend->listMessages(after, before, chatId);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (error)
        Logger::error(QStringLiteral("loadMore failed for chat ") + chatId, exceptionText(error));
    if (!self || !m_requests.isCurrent(ticket))
        co_return;
    ChatMessageState s = state();
    s.isRefreshing = false;
    if (error) {
        s.errorMessage = failureTextOf(error);
        publish(std::move(s));
        co_return;
    }
    s.lastMessage = *anchor;
    // A page tells about its own side of the anchor only: an older page says newer messages
    // follow it, and those are already held.
    if (direction == Direction::next)
        s.newerReached = page->newerReached;
    else
        s.olderReached = page->olderReached;
    s.totalItems = page->total;
    // The list is taken out of the state so that adding to it copies nothing.
    s.messages = {};
    QList<ChatViewMessage> list = takeMessages();
    std::optional<QList<qsizetype>> inserted = mergePage(list, page->items);
    applyCorrection(list, s.currentChat, inserted);
    s.messages = std::move(list);
    publish(std::move(s), std::move(inserted));
}

QCoro::Task<> ChatMessageProvider::sendMessage(QString chatId, ChatViewMessageKind kind, QString text,
                                               std::optional<QString> replyId)
{
    return m_sender.send(std::move(chatId), kind, std::move(text), std::move(replyId));
}

QCoro::Task<> ChatMessageProvider::resend(QString messageId)
{
    return m_sender.resend(std::move(messageId));
}

QCoro::Task<> ChatMessageProvider::reactToMessage(QString chatId, ChatViewMessage message, QString reaction)
{
    m_sender.react(chatId, message, reaction);
    co_return;
}

QCoro::Task<> ChatMessageProvider::messageRead(QString chatId, ChatViewMessage message)
{
    m_sender.read(chatId, message);
    co_return;
}

void ChatMessageProvider::reset()
{
    m_requests.drop();
    m_socket->leave();
    m_pending.stopAll(true);
    m_seen.clear();
    m_catchingUp = false;
    const bool wasOffline = std::exchange(m_offline, false);
    publish(ChatMessageState{});
    if (wasOffline)
        announce();
}
