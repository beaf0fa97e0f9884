// SPDX-License-Identifier: MIT
#include "chat_selection.h"

#include "core/services/facade/vx_service_client_service.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

#include <QPointer>

using tasklora::Logger;

ChatSelection::ChatSelection(QObject *owner, Lists &lists, Links links)
    : m_owner(owner), m_lists(lists), m_links(std::move(links)), m_records(m_links.backend)
{
}

void ChatSelection::reset()
{
    m_requests.drop();
    m_records.clear();
}

QCoro::Task<> ChatSelection::open(std::optional<QString> initialChatId)
{
    // After each wait the owner is checked first: the selection goes with it.
    QPointer<QObject> owner(m_owner);
    const LatestRequest::Ticket ticket = m_requests.current();
    if (!initialChatId || initialChatId->isEmpty()) {
        // The selection clears at once; the lists reload behind what is shown.
        if (m_links.clearMission)
            m_links.clearMission();
        m_records.unselect();
        m_lists.showNoSelection();
        QCoro::Task<> reload = m_lists.loadChats();
        co_await std::move(reload);
        co_return;
    }
    // The chat is selected at once, with what the lists know of it, and its record is asked
    // beside the reload of the lists, which runs behind it.
    const bool listsKnown = m_lists.listsShown();
    const QString id = m_lists.canonicalChatId(*initialChatId);
    const ChatSummaryPtr summary = m_lists.findSummary(id);
    // The origin follows the chat, as a tap would set it: a link must not inherit the previous
    // chat's section (the action card reads it).
    m_lists.showSelection(id, summary ? std::optional(summary->origin) : std::nullopt,
                          m_lists.lists().currentChatId != id ? m_lists.listedRecord(id) : std::nullopt);
    const std::shared_ptr<ChatRecordRequests::Answer> answer = m_records.select(id);
    QCoro::Task<> reload = m_lists.loadChats();
    QCoro::Task<std::optional<Chat>> taking = takeRecord(id, answer, ticket);
    const std::optional<Chat> chat = co_await std::move(taking);
    if (!owner || !m_requests.isCurrent(ticket))
        co_return;
    // With the lists known, the chat's mission is known too: loaded beside the reload.
    QString missionId;
    std::optional<QCoro::Task<>> context;
    if (chat && listsKnown) {
        missionId = missionIdFor(id, *chat);
        context.emplace(loadMission(missionId));
    }
    co_await std::move(reload);
    if (!owner || !m_requests.isCurrent(ticket))
        co_return;
    if (m_lists.lists().currentChatId != id) {
        if (context)
            co_await std::move(*context);
        co_return;
    }
    // The chat's section as the reloaded lists have it (a chat new since the last load, or a
    // first load, has one only now).
    const ChatSummaryPtr loaded = m_lists.findSummary(id);
    m_lists.showOrigin(loaded ? std::optional(loaded->origin) : std::nullopt);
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
        if (!owner || !m_requests.isCurrent(ticket) || reloadedMissionId == missionId
            || m_lists.lists().currentChatId != id)
            co_return;
    }
    QCoro::Task<> reloaded = loadMission(reloadedMissionId);
    co_await std::move(reloaded);
}

QCoro::Task<> ChatSelection::select(QString chatId, ChatOrigin origin)
{
    QPointer<QObject> owner(m_owner);
    const LatestRequest::Ticket ticket = m_requests.current();
    const QString id = m_lists.canonicalChatId(chatId);
    if (const auto summary = m_lists.findSummary(id))
        origin = summary->origin;
    // What stays shown when the chat's own record cannot be had.
    const std::optional<Chat> before = m_lists.lists().currentChat;
    // The listed record shows at once; the chat's own answer replaces it.
    if (m_lists.lists().currentChatId != id || m_lists.lists().currentChatFailure)
        m_lists.showSelection(id, origin, m_lists.listedRecord(id));
    m_lists.clearUnreadCount(id);
    const std::shared_ptr<ChatRecordRequests::Answer> answer = m_records.select(id);
    QCoro::Task<std::optional<Chat>> taking = takeRecord(id, answer, ticket);
    const std::optional<Chat> fetched = co_await std::move(taking);
    if (!owner || !m_requests.isCurrent(ticket) || m_lists.lists().currentChatId != id)
        co_return;
    // The mission and the read receipt each need only the record: asked together.
    std::optional<QCoro::Task<>> context;
    if (fetched)
        context.emplace(loadMission(missionIdFor(id, *fetched)));
    const std::optional<Chat> record = fetched ? fetched : before;
    std::exception_ptr receiptFailure;
    if (record && record->id() == id && record->participants() && !record->participants()->isEmpty()) {
        // Read once shown: the receipt follows the messages of a conversation opened beside.
        if (m_links.conversationLoaded) {
            QCoro::Task<> shown = m_links.conversationLoaded(id);
            co_await std::move(shown);
            if (!owner || !m_requests.isCurrent(ticket))
                co_return;
        }
        try {
            QCoro::Task<> markRead = m_links.backend->markChatAsRead(id);
            co_await std::move(markRead);
        } catch (...) {
            receiptFailure = std::current_exception();
        }
    }
    if (!owner)
        co_return;
    if (context)
        co_await std::move(*context);
    if (receiptFailure)
        std::rethrow_exception(receiptFailure); // a failure reaches the caller
}

QCoro::Task<Chat> ChatSelection::conversationRecord(const QString &chatId)
{
    return m_records.forConversation(chatId, m_lists.lists().currentChatId == chatId);
}

QCoro::Task<std::optional<Chat>> ChatSelection::takeRecord(QString chatId,
                                                           std::shared_ptr<ChatRecordRequests::Answer> answer,
                                                           LatestRequest::Ticket ticket)
{
    QPointer<QObject> owner(m_owner);
    std::optional<Chat> chat;
    try {
        QCoro::Task<Chat> waiting = ChatRecordRequests::waitFor(std::move(answer));
        chat = co_await std::move(waiting);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (owner) {
            Logger::error(QStringLiteral("Failed to load chat details"), exceptionText(error));
            // Said under the chat's own header, with Retry; a record of its own already shown for it
            // stays, the list's stand-in does not.
            const ChatListState &s = m_lists.lists();
            const bool ownShown = s.currentChat && m_ownRecordChatId == chatId;
            if (m_requests.isCurrent(ticket) && s.currentChatId == chatId && !ownShown)
                m_lists.showRecordFailure(FailureStatus::of(error));
        }
        co_return std::nullopt;
    }
    if (!owner || !m_requests.isCurrent(ticket))
        co_return std::nullopt;
    // A slower answer for a chat that is no longer selected must not show under another.
    if (m_lists.lists().currentChatId != chatId)
        co_return std::nullopt;
    m_ownRecordChatId = chatId;
    m_lists.showRecord(*chat);
    co_return chat;
}

QString ChatSelection::missionIdFor(const QString &chatId, const Chat &chat) const
{
    // The listed summary decides the mission (an archived one has none); an unlisted chat falls
    // back to its last mission.
    if (const auto summary = m_lists.findSummary(chatId))
        return summary->groupMissionId.value_or(QString());
    return chat.lastMissionId().value_or(QString());
}

QCoro::Task<> ChatSelection::loadMission(QString missionId)
{
    QPointer<QObject> owner(m_owner);
    if (missionId.isEmpty()) {
        if (m_links.clearMission)
            m_links.clearMission();
        co_return;
    }
    if (!m_links.loadMission)
        co_return;
    try {
        QCoro::Task<> context = m_links.loadMission(missionId);
        co_await std::move(context);
    } catch (...) {
        if (owner)
            Logger::error(QStringLiteral("Failed to load chat details"), exceptionText(std::current_exception()));
    }
}
