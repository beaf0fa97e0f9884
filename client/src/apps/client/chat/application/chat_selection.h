// SPDX-License-Identifier: MIT
#pragma once

#include "chat_list_state.h"
#include "chat_record_requests.h"

#include "helpers/latest_request.h"
#include "services/failures/failure_status.h"

#include "model/chat.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class VxServiceClientService;

// What selecting a chat of the chat lists does: the chat shows at once with what the lists know
// of it, its own record is asked (shared with the conversation the selection opens) and shown
// under its header, its mission becomes the open mission of the mission state, and the chat is
// marked read once its conversation has shown its messages. Lives inside the chat lists, whose
// state it changes only through their operations.
class ChatSelection {
public:
    // The chat lists' side: what the selection reads of them, and the changes it asks for.
    class Lists {
    public:
        virtual const ChatListState &lists() const = 0;
        virtual QString canonicalChatId(const QString &chatId) const = 0;
        virtual ChatSummaryPtr findSummary(const QString &chatId) const = 0;
        // The chat's record as the last load of the lists brought it.
        virtual std::optional<Chat> listedRecord(const QString &chatId) const = 0;
        // Whether a load of the lists has been shown.
        virtual bool listsShown() const = 0;
        virtual QCoro::Task<> loadChats() = 0;
        // No chat selected.
        virtual void showNoSelection() = 0;
        // The chat selected, in its section, with `standIn` shown until its own record comes
        // (none: what is shown stays unless it is another chat's record).
        virtual void showSelection(const QString &chatId, std::optional<ChatOrigin> origin, std::optional<Chat> standIn)
            = 0;
        virtual void showOrigin(std::optional<ChatOrigin> origin) = 0;
        virtual void showRecord(const Chat &chat) = 0;
        // The record could not be had: said under the chat's header instead of a stand-in.
        virtual void showRecordFailure(FailureStatus failure) = 0;
        // The selected chat's messages count as read.
        virtual void clearUnreadCount(const QString &chatId) = 0;

    protected:
        ~Lists() = default;
    };

    struct Links {
        std::shared_ptr<VxServiceClientService> backend;
        // The selected chat's mission as the open mission of the mission state; unset: nothing.
        std::function<QCoro::Task<>(QString missionId)> loadMission;
        std::function<void()> clearMission;
        // Ends once an open conversation of the chat has shown what its running load brought;
        // none: at once.
        std::function<QCoro::Task<>(QString chatId)> conversationLoaded;
    };

    // `owner` holds the selection and the lists: every wait re-checks it.
    ChatSelection(QObject *owner, Lists &lists, Links links);

    // Selects the chat a page was opened with (none: clears the selection) and reloads the lists
    // behind it.
    QCoro::Task<> open(std::optional<QString> initialChatId);
    // A tap on a listed chat; a failed read receipt is thrown to the caller.
    QCoro::Task<> select(QString chatId, ChatOrigin origin);
    // A chat's record for its conversation: the one on its way for the selection, or the one the
    // selection has just brought and no conversation has taken yet; otherwise the answer of a
    // request for it, shared with whoever asks while it is on its way.
    QCoro::Task<Chat> conversationRecord(const QString &chatId);
    // No running answer is applied any more, and no request is kept.
    void reset();

private:
    // The selection's record shown once it comes; none when it failed (logged) or another chat
    // was selected meanwhile.
    QCoro::Task<std::optional<Chat>> takeRecord(QString chatId, std::shared_ptr<ChatRecordRequests::Answer> answer,
                                                LatestRequest::Ticket ticket);
    // The mission of a selected chat, "" for none.
    QString missionIdFor(const QString &chatId, const Chat &chat) const;
    // That mission loaded as the chat's mission context; "" clears it.
    QCoro::Task<> loadMission(QString missionId);

    QObject *m_owner;
    Lists &m_lists;
    Links m_links;
    ChatRecordRequests m_records;
    // The chat whose own record (not the list's stand-in) was last shown.
    QString m_ownRecordChatId;
    // Selections run side by side; reset() drops them all.
    LatestRequest m_requests;
};
