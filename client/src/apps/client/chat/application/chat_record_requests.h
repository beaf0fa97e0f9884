// SPDX-License-Identifier: MIT
#pragma once

#include "helpers/next_signal.h"

#include "model/chat.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

class VxServiceClientService;

// The chat lists' requests for chats' records: one request per chat on its way, shared by
// everyone who waits for it, and the one the latest selection asked for, kept for the
// conversation that the selection opens so that it asks no second time.
class ChatRecordRequests {
public:
    // One request for a chat's record, shared by everyone who waits for it.
    struct Answer {
        OneShotWait done;
        std::optional<Chat> chat;
        std::exception_ptr error;
    };

    explicit ChatRecordRequests(std::shared_ptr<VxServiceClientService> backend);

    // The selection's record: the request on its way for the chat, or a new one.
    std::shared_ptr<Answer> select(const QString &chatId);
    // No chat is selected: the selection's request is kept no longer.
    void unselect() { m_selection = {}; }
    // A conversation's record: the selection's request, taken once while the chat is still
    // `selected` unless it failed; otherwise the request on its way, or a new one.
    QCoro::Task<Chat> forConversation(const QString &chatId, bool selected);
    // The record once it comes; throws the request's failure.
    static QCoro::Task<Chat> waitFor(std::shared_ptr<Answer> answer);
    // Every request forgotten: an answer still on its way reaches only those who wait for it.
    void clear();

private:
    using Running = QHash<QString, std::shared_ptr<Answer>>;
    // The answer on its way for the chat, or a new request.
    std::shared_ptr<Answer> fetch(const QString &chatId);
    static QCoro::Task<> runRecordRequest(std::shared_ptr<VxServiceClientService> backend, QString chatId,
                                          std::shared_ptr<Answer> answer, std::weak_ptr<Running> running);

    std::shared_ptr<VxServiceClientService> m_backend;
    // Requests on their way; shared with each request so that it can leave when it ends.
    std::shared_ptr<Running> m_running = std::make_shared<Running>();
    struct Selection {
        QString chatId;
        std::shared_ptr<Answer> answer;
    };
    Selection m_selection;
};
