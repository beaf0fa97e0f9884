// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_list.h"
#include "chat_seen_ids.h"

#include "core/links/chat_conversation_links.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "core/services/facade/chat_message_page_list.h"

#include "model/chat.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ChatMessageSender;

// What the server tells of one conversation's messages, taken into its rows: a first page (with
// the rows an earlier opening held), later pages and every frame of the chat's socket. Each
// message is placed once (a page and a frame may both carry it), every row shares one copy of
// its sender's id, an own message settles the pending row it confirms, and the first-message
// correction runs. It changes only the rows it is handed: its conversation owns them.
class ChatMessageIntake {
public:
    struct Links {
        QString chatId;
        QString userId; // the scope's user
        std::function<QString()> backendWeb; // the web base, ending with "/"; none: ""
        std::shared_ptr<ChatMissionContext> missions; // none: no first-message correction
        // The chat as its conversation shows it now, for the correction of later rows.
        std::function<const std::optional<Chat> &()> shownChat;
    };
    using Page = ChatMessagePageList<ChatMessageOutput>;

    explicit ChatMessageIntake(Links links);
    // Its correction calls back into it.
    ChatMessageIntake(const ChatMessageIntake &) = delete;
    ChatMessageIntake &operator=(const ChatMessageIntake &) = delete;

    struct FirstPage {
        QList<ChatViewMessage> rows;
        bool olderReached = false;
    };
    // The rows of an opening from its first page: the rows shown before it (held from an earlier
    // opening) that are older than the whole page stay when the page reaches them; otherwise
    // there may be a gap, and the page alone is shown. What it holds counts as placed, nothing else.
    FirstPage firstPage(const ChatMessageList &shown, bool shownOlderReached, const Page &page, const Chat &chat);
    // Rows shown before any page count as placed.
    void countPlaced(const QList<ChatViewMessage> &rows);
    // Places a page's messages not placed yet, each where it belongs.
    void placePage(ChatMessageList &rows, const QList<ChatMessageOutput> &items, ChatMessageSender &sends);
    // Applies one frame; false when it changed nothing.
    bool placeFrame(ChatMessageList &rows, const WebsocketRecieveMessage &record, ChatMessageSender &sends);
    // An own send shown at once, before the server has it.
    void placeOwn(ChatMessageList &rows, ChatViewMessage row) const;
    // Nothing counts as placed.
    void clear() { m_seen.clear(); }
    // The table of placed ids, for a conversation that goes (emptied), or from one that went
    // (taken while nothing is placed).
    ChatSeenIds releaseSeen();
    void reuseSeen(ChatSeenIds emptied);

private:
    QString web() const;
    void correctFirst(QList<ChatViewMessage> &rows, const std::optional<Chat> &chat) const;
    // A chat has few senders: every row shares one copy of each sender's id instead of holding
    // its own, so that a long history takes less memory.
    void shareSender(ChatViewMessage &message);
    bool placeMedia(ChatMessageList &rows, const WebsocketRecieveMessage &record, ChatMessageSender &sends);
    bool placeText(ChatMessageList &rows, const WebsocketRecieveMessage &record,
                   const WebsocketRecieveTextMessage &frame, ChatMessageSender &sends);

    Links m_links;
    // The first-message correction of the rows as they change; none without missions.
    ChatMessageList::Correction m_correction;
    // Ids of the messages placed: a frame or a page's message for one of them is not added again.
    ChatSeenIds m_seen;
    QSet<QString> m_senders;
};
