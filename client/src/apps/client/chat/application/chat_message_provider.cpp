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

ChatMessageSender::Links ChatMessageProvider::senderLinks() const
{
    return {.chatId = m_chatId,
            .userId = m_deps.userId,
            .backend = m_deps.backend,
            .sockets = m_deps.sockets,
            .isArchived = [phaseOf = m_deps.phaseOf](const QString &chatId) {
                return phaseOf && phaseOf(chatId) == ChatLifecyclePhase::archived;
            }};
}

ChatMessageProvider::ChatMessageProvider(QString chatId, Dependencies dependencies, QObject *parent)
    : StateStore<ChatMessageState>(parent), m_chatId(std::move(chatId)), m_deps(withTimers(std::move(dependencies))),
      m_pending(m_deps.timers), m_sender(this, *this, m_pending, m_requests, senderLinks())
{
    if (m_deps.missions)
        m_correction = [this](QList<ChatViewMessage> &rows) { correctFirst(rows, state().currentChat); };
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

void ChatMessageProvider::correctFirst(QList<ChatViewMessage> &rows, const std::optional<Chat> &chat) const
{
    if (rows.isEmpty() || !m_deps.missions)
        return;
    ChatMessageMerge::correctFirstSender(rows, chat, m_chatId, m_deps.missions->missionContext());
}

std::optional<ChatMessageProvider::Held> ChatMessageProvider::held() const
{
    const ChatMessageList &rows = state().messages;
    if (state().isLoading || !state().currentChat || state().currentChatId.isEmpty())
        return std::nullopt;
    Held held;
    held.otherUsers = state().otherUsers;
    held.chat = state().currentChat;
    // Rows being sent belong to this holder's sends; the next opening loads what the server got.
    qsizetype from = rows.size();
    qsizetype kept = 0;
    for (; from > 0 && kept < heldRowLimit; --from)
        kept += rows[from - 1].isPending() ? 0 : 1;
    held.messages.reserve(kept);
    for (qsizetype i = from; i < rows.size(); ++i) {
        if (!rows[i].isPending())
            held.messages << rows[i];
    }
    bool olderLeftOut = false;
    for (qsizetype i = 0; i < from && !olderLeftOut; ++i)
        olderLeftOut = !rows[i].isPending();
    held.olderReached = state().olderReached && !olderLeftOut;
    return held;
}

void ChatMessageProvider::showHeld(Held held)
{
    // Only a holder that has shown nothing yet takes them.
    if (state().isLoading || !state().currentChatId.isEmpty() || !state().messages.isEmpty())
        return;
    for (const ChatViewMessage &m : std::as_const(held.messages))
        m_seen.insert(m.id);
    update([&held](ChatMessageState &s) {
        s.messages.replace(std::move(held.messages));
        s.otherUsers = std::move(held.otherUsers);
        s.currentChat = std::move(held.chat);
        s.olderReached = held.olderReached;
    });
}

QCoro::Task<> ChatMessageProvider::initChat()
{
    if (state().isLoading)
        co_return;
    QPointer<ChatMessageProvider> self(this);
    const LatestRequest::Ticket ticket = m_requests.current();
    const QString chatId = m_chatId;
    const auto backend = m_deps.backend;
    update([&chatId](ChatMessageState &s) {
        s.isLoading = true;
        s.currentChatId = chatId;
        s.errorMessage.clear();
        s.loadFailure.reset();
    });
    try {
        // The chat and its latest page are asked for together.
        auto chatAnswer = m_deps.chatRecord ? m_deps.chatRecord(chatId) : backend->chatById(chatId);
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
        const ChatMessageList &shown = state().messages;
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
        correctFirst(messages, chat);
        // Loaded ids count as seen, so a late frame for one of them is not shown twice.
        m_seen.clear();
        m_pending.forgetTexts();
        for (const ChatViewMessage &m : messages)
            m_seen.insert(m.id);

        auto connecting = m_socket->connect();
        co_await std::move(connecting);
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        update([&](ChatMessageState &s) {
            s.isLoading = false;
            s.newerReached = page.newerReached;
            s.olderReached = olderReached;
            s.totalItems = page.total;
            s.currentChat = chat;
            s.messages.replace(std::move(messages));
            s.otherUsers = std::move(others);
        });
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        Logger::error(QStringLiteral("Failed to initialize chat ") + chatId, exceptionText(error));
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        update([&error](ChatMessageState &s) {
            s.isLoading = false;
            s.errorMessage = failureTextOf(error);
            s.loadFailure = FailureStatus::of(error);
            s.messages.replace({});
        });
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
    // Beside the state: told with its signal all the same.
    emit stateChanged();
}

QCoro::Task<> ChatMessageProvider::catchUp(LatestRequest::Ticket ticket)
{
    QPointer<ChatMessageProvider> self(this);
    const LatestRequest::Ticket run = m_catchUps.start();
    m_sender.holdForCatchUp();
    auto fetching = fetchMissed(ticket);
    const bool fetched = co_await std::move(fetching);
    // A later re-registration does the sending again itself.
    if (!self || !m_requests.isCurrent(ticket) || !m_catchUps.isCurrent(run))
        co_return;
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
            auto asking = backend->listMessages(anchor, std::nullopt, chatId);
            const auto page = co_await std::move(asking);
            if (!self || !m_requests.isCurrent(ticket))
                co_return false;
            changeInPlace([&](ChatMessageState &s) {
                s.newerReached = page.newerReached;
                placePage(s.messages, page.items);
                return true;
            });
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
    // A reaction is no page request: isRefreshing stays as it is.
    bool changed = false;
    changeInPlace([&](ChatMessageState &s) {
        changed = s.messages.updateRows([&](QList<ChatViewMessage> &rows) {
            const qsizetype index = ChatMessageMerge::applyReaction(rows, frame);
            return index < 0 ? QList<qsizetype>() : QList<qsizetype>{index};
        });
        return changed;
    });
    if (!changed && noticeBefore != m_pending.hasUndeliveredReaction())
        reactionNoticeChanged();
}

void ChatMessageProvider::applyRead(const WebsocketRecieveReadMessage &frame)
{
    if (frame.sentBy == userId())
        m_pending.takeRead(frame.messageId);
    changeInPlace([&](ChatMessageState &s) {
        return s.messages.updateRows(
            [&](QList<ChatViewMessage> &rows) { return ChatMessageMerge::applyRead(rows, frame); });
    });
}

void ChatMessageProvider::placeFrame(std::optional<ChatViewMessage> row, const std::optional<QString> &settled)
{
    changeInPlace([&](ChatMessageState &s) {
        s.messages.place(std::move(row), settled, m_correction);
        return true;
    });
}

void ChatMessageProvider::applyMedia(const WebsocketRecieveMessage &record)
{
    std::optional<ChatViewMessage> m = ChatMessageMerge::fromMedia(record, base(), m_chatId);
    if (!m)
        return;
    std::optional<QString> settled;
    if (m->sentBy == userId()) {
        // Our own picture or recording arrived: the row shown while it was sent goes.
        const auto *image = record.as<WebsocketRecieveImageMessage>();
        const auto *voice = record.as<WebsocketRecieveVoiceMessage>();
        settled = image ? m_pending.takePicture(image->fileId)
            : voice     ? m_pending.takeVoice(voice->fileId)
                        : std::nullopt;
    }
    if (!markSeen(m->id))
        m.reset();
    else
        shareSender(*m);
    placeFrame(std::move(m), settled);
}

void ChatMessageProvider::applyText(const WebsocketRecieveMessage &record, const WebsocketRecieveTextMessage &frame)
{
    // Ids only: the message's words stay out of the log.
    Logger::info(QString(QLatin1String("Websocket frame: kind=") % record.kindText() % QLatin1String(" chatId=")
                         % m_chatId % QLatin1String(" messageId=") % frame.id % QLatin1String(" sentBy=")
                         % frame.sentBy));
    // Our own echo confirms the oldest pending text with the same words, and only that one.
    std::optional<QString> settled;
    if (frame.sentBy == userId())
        settled = m_pending.takeText(frame.message);
    std::optional<ChatViewMessage> row;
    if (markSeen(frame.id)) {
        row = ChatMessageMerge::fromText(frame);
        shareSender(*row);
    }
    placeFrame(std::move(row), settled);
}

void ChatMessageProvider::placePage(ChatMessageList &messages, const QList<ChatMessageOutput> &items)
{
    // Only the page's messages not held yet are placed, each where it belongs (after held ones
    // of the same time): a page costs the same however long the history is.
    QList<ChatViewMessage> fresh;
    QStringList settled;
    const QString web = base();
    const QString &me = userId();
    for (const ChatMessageOutput &item : items) {
        if (!markSeen(item.id()))
            continue;
        // Only what was sent from here waits for a twin; another user's message never settles one.
        if (!m_pending.isEmpty() && item.sentBy() == me) {
            if (const std::optional<QString> pendingId = m_pending.takeStored(item))
                settled << *pendingId;
        }
        fresh << ChatMessageMerge::delivered(item, web, m_chatId);
        shareSender(fresh.last());
    }
    ChatMessageMerge::sortByCreation(fresh);
    messages.place(std::move(fresh), settled, m_correction);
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
    update([](ChatMessageState &s) {
        s.isRefreshing = true;
        s.errorMessage.clear();
    });
    std::optional<QString> after, before;
    if (direction == Direction::previous)
        before = anchor->id;
    else
        after = anchor->id;
    std::optional<ChatMessagePageList<ChatMessageOutput>> page;
    std::exception_ptr error;
    try {
        auto asking = backend->listMessages(after, before, chatId);
        page = co_await std::move(asking);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (error)
        Logger::error(QStringLiteral("loadMore failed for chat ") + chatId, exceptionText(error));
    if (!self || !m_requests.isCurrent(ticket))
        co_return;
    if (error) {
        update([&error](ChatMessageState &s) {
            s.isRefreshing = false;
            s.errorMessage = failureTextOf(error);
        });
        co_return;
    }
    // The rows change where they are, so that adding to them copies nothing.
    changeInPlace([&](ChatMessageState &s) {
        s.isRefreshing = false;
        s.lastMessage = *anchor;
        // A page tells about its own side of the anchor only: an older page says newer messages
        // follow it, and those are already held.
        if (direction == Direction::next)
            s.newerReached = page->newerReached;
        else
            s.olderReached = page->olderReached;
        s.totalItems = page->total;
        placePage(s.messages, page->items);
        return true;
    });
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

void ChatMessageProvider::addPendingRow(ChatViewMessage row)
{
    // Only a text can be the introduction that the first-message correction gives its author:
    // a picture or a recording is placed as it is.
    static const ChatMessageList::Correction none;
    const ChatMessageList::Correction &correct = row.kind == ChatViewMessageKind::text ? m_correction : none;
    changeInPlace([&](ChatMessageState &s) {
        s.messages.place(std::move(row), std::nullopt, correct);
        return true;
    });
}

void ChatMessageProvider::markUndelivered(const QString &rowId, const QString &error)
{
    changeInPlace([&](ChatMessageState &s) {
        bool changed = s.messages.markUndelivered(rowId);
        if (s.errorMessage != error) {
            s.errorMessage = error;
            changed = true;
        }
        return changed;
    });
}

void ChatMessageProvider::dropUndelivered(const QString &rowId)
{
    changeInPlace([&](ChatMessageState &s) {
        bool changed = s.messages.remove(rowId);
        if (!s.errorMessage.isEmpty()) {
            s.errorMessage.clear();
            changed = true;
        }
        return changed;
    });
}

void ChatMessageProvider::setStatuses(const QList<std::pair<qsizetype, ChatViewMessageStatus>> &statuses)
{
    changeInPlace([&](ChatMessageState &s) {
        return s.messages.updateRows([&](QList<ChatViewMessage> &rows) {
            QList<qsizetype> updated;
            for (const auto &[index, status] : statuses) {
                rows[index].status = status;
                updated << index;
            }
            std::sort(updated.begin(), updated.end());
            return updated;
        });
    });
}

void ChatMessageProvider::showError(const QString &error)
{
    update([&error](ChatMessageState &s) { s.errorMessage = error; });
}

void ChatMessageProvider::reset()
{
    m_requests.drop();
    m_socket->leave();
    m_pending.stopAll(true);
    m_seen.clear();
    m_sender.reset();
    const bool wasOffline = std::exchange(m_offline, false);
    // Back to the first state, the messages' revision going on so that a view sees the change.
    update([](ChatMessageState &s) {
        ChatMessageState initial;
        initial.messages = std::move(s.messages);
        initial.messages.replace({});
        s = std::move(initial);
    });
    if (wasOffline)
        emit stateChanged();
}
