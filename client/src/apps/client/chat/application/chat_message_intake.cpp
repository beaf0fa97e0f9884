// SPDX-License-Identifier: MIT
#include "chat_message_intake.h"

#include "chat_message_merge.h"
#include "chat_message_sender.h"

#include "services/logger/logger.h"

#include <QStringBuilder>

#include <algorithm>
#include <utility>

ChatMessageIntake::ChatMessageIntake(Links links) : m_links(std::move(links))
{
    if (m_links.missions)
        m_correction = [this](QList<ChatViewMessage> &rows) { correctFirst(rows, m_links.shownChat()); };
}

QString ChatMessageIntake::web() const
{
    return m_links.backendWeb ? m_links.backendWeb() : QString();
}

void ChatMessageIntake::correctFirst(QList<ChatViewMessage> &rows, const std::optional<Chat> &chat) const
{
    if (rows.isEmpty() || !m_links.missions)
        return;
    ChatMessageMerge::correctFirstSender(rows, chat, m_links.chatId, m_links.missions->missionContext());
}

void ChatMessageIntake::shareSender(ChatViewMessage &message)
{
    constexpr qsizetype senderLimit = 32; // a chat has two or three; never grows with the history
    const auto known = m_senders.constFind(message.sentBy);
    if (known != m_senders.cend())
        message.sentBy = *known;
    else if (m_senders.size() < senderLimit)
        m_senders.insert(message.sentBy);
}

ChatMessageIntake::FirstPage ChatMessageIntake::firstPage(const ChatMessageList &shown, bool shownOlderReached,
                                                          const Page &page, const Chat &chat)
{
    FirstPage out;
    const QString base = web();
    QSet<QString> pageIds;
    pageIds.reserve(page.items.size());
    for (const ChatMessageOutput &item : page.items)
        pageIds.insert(item.id());
    const bool reaches = !page.olderReached
        && std::any_of(shown.cbegin(), shown.cend(), [&](const auto &m) { return pageIds.contains(m.id); });
    QList<ChatViewMessage> fresh;
    fresh.reserve(page.items.size());
    for (const ChatMessageOutput &item : page.items) {
        fresh << ChatMessageMerge::delivered(item, base, m_links.chatId);
        shareSender(fresh.last());
    }
    ChatMessageMerge::sortByCreation(fresh);
    out.olderReached = page.olderReached;
    if (reaches && !fresh.isEmpty()) {
        out.rows.reserve(shown.size() + fresh.size());
        for (const ChatViewMessage &m : shown) {
            if (!m.isPending() && !pageIds.contains(m.id) && ChatMessageMerge::createdBefore(m, fresh.first()))
                out.rows << m;
        }
        if (!out.rows.isEmpty())
            out.olderReached = shownOlderReached;
        out.rows << fresh;
    } else {
        out.rows = std::move(fresh);
    }
    correctFirst(out.rows, chat);
    // Loaded ids count as placed, so a late frame for one of them is not shown twice.
    m_seen.clear();
    countPlaced(out.rows);
    return out;
}

ChatSeenIds ChatMessageIntake::releaseSeen()
{
    ChatSeenIds seen = std::exchange(m_seen, ChatSeenIds());
    seen.clear();
    return seen;
}

void ChatMessageIntake::reuseSeen(ChatSeenIds emptied)
{
    if (m_seen.size() == 0 && emptied.capacity() > m_seen.capacity()) {
        emptied.clear();
        m_seen = std::move(emptied);
    }
}

void ChatMessageIntake::countPlaced(const QList<ChatViewMessage> &rows)
{
    for (const ChatViewMessage &m : rows)
        m_seen.insert(m.id);
}

void ChatMessageIntake::placePage(ChatMessageList &rows, const QList<ChatMessageOutput> &items,
                                  ChatMessageSender &sends)
{
    // Only the page's messages not held yet are placed, each where it belongs (after held ones
    // of the same time): a page costs the same however long the history is.
    QList<ChatViewMessage> fresh;
    QStringList settled;
    const QString base = web();
    for (const ChatMessageOutput &item : items) {
        if (!m_seen.insert(item.id()))
            continue;
        // Only what was sent from here waits for a twin; another user's message never settles one.
        if (item.sentBy() == m_links.userId) {
            if (const std::optional<QString> pendingId = sends.takeStored(item))
                settled << *pendingId;
        }
        fresh << ChatMessageMerge::delivered(item, base, m_links.chatId);
        shareSender(fresh.last());
    }
    ChatMessageMerge::sortByCreation(fresh);
    rows.place(std::move(fresh), settled, m_correction);
}

void ChatMessageIntake::placeOwn(ChatMessageList &rows, ChatViewMessage row) const
{
    // Only a text can be the introduction that the first-message correction gives its author:
    // a picture or a recording is placed as it is.
    static const ChatMessageList::Correction none;
    const ChatMessageList::Correction &correct = row.kind == ChatViewMessageKind::text ? m_correction : none;
    rows.place(std::move(row), std::nullopt, correct);
}

bool ChatMessageIntake::placeFrame(ChatMessageList &rows, const WebsocketRecieveMessage &record,
                                   ChatMessageSender &sends)
{
    switch (record.messageType()) {
    case WebSocketRecieveMessageType::react: {
        const auto &frame = *record.as<WebsocketRecieveReactMessage>();
        if (frame.sentBy == m_links.userId)
            sends.takeReaction(frame.messageId, frame.reaction);
        return rows.updateRows([&](QList<ChatViewMessage> &list) {
            const qsizetype index = ChatMessageMerge::applyReaction(list, frame);
            return index < 0 ? QList<qsizetype>() : QList<qsizetype>{index};
        });
    }
    case WebSocketRecieveMessageType::read: {
        const auto &frame = *record.as<WebsocketRecieveReadMessage>();
        if (frame.sentBy == m_links.userId)
            sends.takeRead(frame.messageId);
        return rows.updateRows([&](QList<ChatViewMessage> &list) { return ChatMessageMerge::applyRead(list, frame); });
    }
    case WebSocketRecieveMessageType::ping:
        return false;
    case WebSocketRecieveMessageType::image:
    case WebSocketRecieveMessageType::voice:
        return placeMedia(rows, record, sends);
    case WebSocketRecieveMessageType::text:
        return placeText(rows, record, *record.as<WebsocketRecieveTextMessage>(), sends);
    }
    return false;
}

bool ChatMessageIntake::placeMedia(ChatMessageList &rows, const WebsocketRecieveMessage &record,
                                   ChatMessageSender &sends)
{
    std::optional<ChatViewMessage> m = ChatMessageMerge::fromMedia(record, web(), m_links.chatId);
    if (!m)
        return false;
    std::optional<QString> settled;
    if (m->sentBy == m_links.userId) {
        // Our own picture or recording arrived: the row shown while it was sent goes.
        const auto *image = record.as<WebsocketRecieveImageMessage>();
        const auto *voice = record.as<WebsocketRecieveVoiceMessage>();
        settled = image ? sends.takePicture(image->fileId) : voice ? sends.takeVoice(voice->fileId) : std::nullopt;
    }
    if (!m_seen.insert(m->id))
        m.reset();
    else
        shareSender(*m);
    // The row (none when it is shown already) placed and the pending one gone, as one change.
    rows.place(std::move(m), settled, m_correction);
    return true;
}

bool ChatMessageIntake::placeText(ChatMessageList &rows, const WebsocketRecieveMessage &record,
                                  const WebsocketRecieveTextMessage &frame, ChatMessageSender &sends)
{
    // Ids only: the message's words stay out of the log.
    tasklora::Logger::info(QString(QLatin1String("Websocket frame: kind=") % record.kindText()
                                   % QLatin1String(" chatId=") % m_links.chatId % QLatin1String(" messageId=")
                                   % frame.id % QLatin1String(" sentBy=") % frame.sentBy));
    // Our own echo confirms the oldest pending text with the same words, and only that one.
    std::optional<QString> settled;
    if (frame.sentBy == m_links.userId)
        settled = sends.takeText(frame.message);
    std::optional<ChatViewMessage> row;
    if (m_seen.insert(frame.id)) {
        row = ChatMessageMerge::fromText(frame);
        shareSender(*row);
    }
    rows.place(std::move(row), settled, m_correction);
    return true;
}
