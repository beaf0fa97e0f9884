// SPDX-License-Identifier: MIT
#include "chat_message_provider.h"

#include "chat_missed_messages.h"
#include "chat_view_records.h"

#include "core/services/chat/chat_socket_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "helpers/exception_text.h"
#include "model/record_json.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

using tasklora::Logger;

// Runs one conversation: it loads the chat and its pages, listens to the socket and passes sends
// on, and all of it meets in one ChatMessageState. Rows from the server go through m_intake, while
// m_sender reports back through the row and error methods near the end. Coroutines take a ticket
// from m_requests and a QPointer to the provider, and check both after waiting, so an answer
// arriving after a reset or the provider's end changes nothing. A socket that comes back starts
// catchUp, which fetches what was missed before unconfirmed sends go out again.
ChatMessageProvider::Dependencies ChatMessageProvider::withTimers(Dependencies dependencies)
{
    // The constructor hands m_deps.timers to m_sender while it initialises its members, so the
    // default has to be in place before that.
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
                // The lambda holds its own copy of phaseOf rather than reading it through the
                // provider. Without a phaseOf no chat counts as archived.
                return phaseOf && phaseOf(chatId) == ChatLifecyclePhase::archived;
            }};
}

// shownChat returns a reference into the live state, so the intake sees the chat as it is at the
// moment of the call, not as it was at construction. It captures this, so the links must not
// outlive the provider.
ChatMessageIntake::Links ChatMessageProvider::intakeLinks() const
{
    return {.chatId = m_chatId,
            .userId = m_deps.userId,
            .backendWeb = m_deps.backendWeb,
            .missions = m_deps.missions,
            .shownChat = [this]() -> const std::optional<Chat> & { return state().currentChat; }};
}

ChatMessageProvider::ChatMessageProvider(QString chatId, Dependencies dependencies, QObject *parent)
    : StateStore<ChatMessageState>(parent), m_chatId(std::move(chatId)), m_deps(withTimers(std::move(dependencies))),
      m_intake(intakeLinks()), m_sender(this, *this, m_deps.timers, senderLinks())
{
    // The `back` callback reads the current ticket when the socket returns, not now, so a catch-up
    // belongs to the load that is valid at that time.
    m_socket
        = new ChatConversationSocket(m_chatId, m_deps.sockets, m_deps.timers, m_deps.random,
                                     {.frame = [this](const WebsocketRecieveMessage &record) { handleFrame(record); },
                                      .back = [this] { catchUp(m_requests.current()); },
                                      .online = [this](bool online) { setOffline(!online); }},
                                     this);
    if (m_deps.reserve) {
        ChatHistoryReserve::Blocks blocks = m_deps.reserve->take();
        // The table of ids and the block of rows are taken over here, before anything is placed or
        // shown, as both accept a reused block while they are still empty.
        m_intake.reuseSeen(std::move(blocks.seen));
        // Nothing shown changes: the list stays empty.
        changeInPlace([&blocks](ChatMessageState &s) {
            s.messages.reuseBlock(std::move(blocks.rows));
            return false;
        });
    }
}

ChatMessageProvider::~ChatMessageProvider()
{
    // Before the members go: no frame reaches them after this (the sender's timers stop with it).
    m_socket->leave();
    // The emptied table and row block go back to the reserve, where a later conversation can take
    // them up in its constructor. The edit returns false because no view has anything to follow
    // any more.
    if (m_deps.reserve) {
        ChatHistoryReserve::Blocks blocks;
        blocks.seen = m_intake.releaseSeen();
        changeInPlace([&blocks](ChatMessageState &s) {
            blocks.rows = s.messages.releaseBlock();
            return false;
        });
        m_deps.reserve->keep(std::move(blocks));
    }
}

QString ChatMessageProvider::base() const
{
    return m_deps.backendWeb ? m_deps.backendWeb() : QString();
}

void ChatMessageProvider::showHeld(Held held)
{
    // Only a holder that has shown nothing yet takes them.
    if (state().isLoading || !state().currentChatId.isEmpty() || !state().messages.isEmpty())
        return;
    // Has to come before the edit below, which moves held.messages away. Once counted, these
    // messages are not added a second time by a page or a frame.
    m_intake.countPlaced(held.messages);
    // In place, so that the rows go into the block this holder took over.
    changeInPlace([&held](ChatMessageState &s) {
        bool changed = s.messages.replace(std::move(held.messages));
        // The comparisons stand before the assignments, which move the held values out.
        changed = changed || s.otherUsers != held.otherUsers || s.currentChat != held.chat
            || s.olderReached != held.olderReached;
        s.otherUsers = std::move(held.otherUsers);
        s.currentChat = std::move(held.chat);
        s.olderReached = held.olderReached;
        return changed;
    });
}

// isLoading is set before the first wait, so a second call during a load returns at once. The chat
// id and the backend are copied into locals, since the provider may be gone when a wait ends.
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
        // Leaving without clearing isLoading is intended: the ticket goes stale through reset,
        // which has already put the state back.
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        const QString me = userId();
        QList<ChatViewUser> others;
        for (const ChatParticipant &p : chat.participants().value_or(QList<ChatParticipant>())) {
            // With no user id known every participant is listed. Otherwise the user is left out:
            // participants A and B seen by A give B alone.
            if (me.isEmpty() || ChatViewRecords::participantUserId(p) != me)
                others << ChatViewRecords::userFromParticipant(p, base());
        }

        const auto page = co_await std::move(pageAnswer);
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        // Reads the rows still shown, so it must run before replace puts the new ones in their
        // place.
        ChatMessageIntake::FirstPage first = m_intake.firstPage(state().messages, state().olderReached, page, chat);
        m_sender.forgetTexts();

        auto connecting = m_socket->connect();
        co_await std::move(connecting);
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        // In place, so that the rows go into the block held; the load's end is always a change.
        changeInPlace([&](ChatMessageState &s) {
            s.isLoading = false;
            s.newerReached = page.newerReached;
            // Taken from the merged result, not from the page: when held rows older than the page
            // stay, the oldest row shown is theirs, and so is the answer whether more lie before
            // it.
            s.olderReached = first.olderReached;
            s.totalItems = page.total;
            s.currentChat = chat;
            s.messages.replace(std::move(first.rows));
            s.otherUsers = std::move(others);
            return true;
        });
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        // A failure is logged even when a reset has made the ticket stale, but it reaches the
        // state only while the ticket is current.
        Logger::error(QStringLiteral("Failed to initialize chat ") + chatId, exceptionText(error));
        if (!self || !m_requests.isCurrent(ticket))
            co_return;
        changeInPlace([&error](ChatMessageState &s) {
            s.isLoading = false;
            s.errorMessage = failureTextOf(error);
            s.loadFailure = FailureStatus::of(error);
            s.messages.replace({});
            return true;
        });
    }
}

// The check is given the whole message, with chat id, user id and reply id, rather than the length
// of the text alone.
bool ChatMessageProvider::textFits(const QString &text, const std::optional<QString> &replyId) const
{
    return ChatSocketService::fitsOneFrame(WebsocketSendTextMessage{m_chatId, text, userId(), replyId});
}

void ChatMessageProvider::setOffline(bool offline)
{
    update([offline](ChatMessageState &s) { s.offline = offline; });
}

// Two tickets are at work: `ticket` ties the run to the current load and goes stale on reset,
// while `run` goes stale when a newer catch-up starts. Sends are held from here until
// sendUnconfirmed at the end, which the newest run alone reaches.
QCoro::Task<> ChatMessageProvider::catchUp(LatestRequest::Ticket ticket)
{
    QPointer<ChatMessageProvider> self(this);
    const LatestRequest::Ticket run = m_catchUps.start();
    m_sender.holdForCatchUp();
    std::optional<QString> newest;
    // A pending row cannot mark where to go on from, because the server does not have it yet. With
    // rows a, b and a pending p, the search from the end skips p and gives b. With no other row,
    // `newest` stays unset.
    for (auto it = state().messages.crbegin(); it != state().messages.crend() && !newest; ++it) {
        if (!it->isPending())
            newest = it->id;
    }
    auto fetching = ChatMissedMessages::fetch(
        m_deps.backend, m_chatId, std::move(newest),
        [self, ticket] { return self && self->m_requests.isCurrent(ticket); },
        [this](const ChatMissedMessages::Page &page) {
            changeInPlace([&](ChatMessageState &s) {
                s.newerReached = page.newerReached;
                m_intake.placePage(s.messages, page.items, m_sender);
                return true;
            });
        });
    const bool fetched = co_await std::move(fetching);
    // A later re-registration does the sending again itself.
    if (!self || !m_requests.isCurrent(ticket) || !m_catchUps.isCurrent(run))
        co_return;
    m_sender.sendUnconfirmed(fetched);
}

void ChatMessageProvider::handleFrame(const WebsocketRecieveMessage &record)
{
    // A reaction or a read mark is no page request: isRefreshing stays as it is.
    changeInPlace([&](ChatMessageState &s) {
        bool changed = m_intake.placeFrame(s.messages, record, m_sender);
        // The echo of an own reaction may settle one shown as undelivered.
        const bool undelivered = m_sender.hasUndeliveredReaction();
        if (s.reactionUndelivered != undelivered) {
            s.reactionUndelivered = undelivered;
            changed = true;
        }
        return changed;
    });
}

// The message moves into shared ownership, so the anchor lives as long as the coroutine that reads
// it after its wait, whatever happens to the caller's row.
QCoro::Task<> ChatMessageProvider::loadMore(Direction direction, ChatViewMessage message)
{
    return loadPage(direction, std::make_shared<const ChatViewMessage>(std::move(message)));
}

QCoro::Task<> ChatMessageProvider::loadPage(Direction direction, std::shared_ptr<const ChatViewMessage> anchor)
{
    // lastMessage is the anchor of the last page taken in. Asking again from the same row does
    // nothing, in either direction.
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
    // One of the two is set, never both: going back from row m7 asks for what lies before m7 and
    // leaves `after` unset.
    std::optional<QString> after, before;
    if (direction == Direction::previous)
        before = anchor->id;
    else
        after = anchor->id;
    std::optional<ChatMessagePageList<ChatMessageOutput>> page;
    // The error is kept instead of being handled in the catch block, so success and failure pass
    // the same checks on the provider and the ticket.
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
    // lastMessage is left as it was, so the same anchor can be tried again after a failure.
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
        m_intake.placePage(s.messages, page->items, m_sender);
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

// Nothing is awaited, so the task is finished once the sender has been called. Its end tells
// nothing about an answer from the server.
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
    changeInPlace([&](ChatMessageState &s) {
        m_intake.placeOwn(s.messages, std::move(row));
        return true;
    });
}

void ChatMessageProvider::markUndelivered(const QString &rowId, const QString &error)
{
    changeInPlace([&](ChatMessageState &s) {
        // The row and the error text are judged apart: a row that is no longer pending stays as it
        // is, yet a new error text still counts as a change.
        bool changed = s.messages.markUndelivered(rowId);
        if (s.errorMessage != error) {
            s.errorMessage = error;
            changed = true;
        }
        return changed;
    });
}

// The row is found by id and removed whatever its status, so the caller answers for its being an
// undelivered one. The error text shown goes with it, even when no row matches.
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

// The indexes are positions in the current rows and are used unchecked, so they must be computed
// from this same list with no change in between.
void ChatMessageProvider::setStatuses(const QList<std::pair<qsizetype, ChatViewMessageStatus>> &statuses)
{
    changeInPlace([&](ChatMessageState &s) {
        return s.messages.updateRows([&](QList<ChatViewMessage> &rows) {
            QList<qsizetype> updated;
            for (const auto &[index, status] : statuses) {
                rows[index].status = status;
                updated << index;
            }
            // The pairs may come in any order, but the change record promises ascending positions.
            // An empty list of pairs tells no change.
            std::sort(updated.begin(), updated.end());
            return updated;
        });
    });
}

void ChatMessageProvider::showError(const QString &error)
{
    update([&error](ChatMessageState &s) { s.errorMessage = error; });
}

void ChatMessageProvider::showReactionUndelivered(bool undelivered)
{
    update([undelivered](ChatMessageState &s) { s.reactionUndelivered = undelivered; });
}

// The tickets are dropped first, so a load or catch-up still waiting finds itself stale when it
// resumes. Then the socket, the sender and the placed ids are cleared before the rows go.
void ChatMessageProvider::reset()
{
    m_requests.drop();
    m_socket->leave();
    m_sender.reset();
    m_intake.clear();
    // Back to the first state (online, no reaction waiting), the messages' revision going on so
    // that a view sees the change; in place, so that the block of the rows stays for later rows.
    changeInPlace([](ChatMessageState &s) {
        ChatMessageState initial;
        // The list moves over whole, with its revision: rows at revision 12 become an empty list
        // at 13, where a fresh list would start again at 0.
        initial.messages = std::move(s.messages);
        const bool emptied = initial.messages.replace({});
        // Lists compare by revision too, so the one in `s` is made fresh before the comparison
        // below. That comparison then tells whether any other field differed from its first value.
        s.messages = ChatMessageList();
        const bool changed = emptied || !(s == ChatMessageState());
        s = std::move(initial);
        return changed;
    });
}
