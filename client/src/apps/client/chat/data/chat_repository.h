// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/facade/chat_message_page_list.h"
#include "http/request_options.h"
#include "model/chat.h"
#include "model/mission_link.h"
#include "models/page_list.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class VxServiceClientService;

// The chat feature's only way to the REST interface. Each operation forwards to one facade
// operation and fails with what the facade throws; nothing is kept or caught here.
class ChatRepository {
public:
    virtual ~ChatRepository() = default;

    virtual QCoro::Task<PageList<Chat>> listChats() = 0;
    virtual QCoro::Task<Chat> chatById(QString chatId) = 0;
    // One page of 10; at most one anchor: newer than afterMessageId, or older than beforeMessageId.
    virtual QCoro::Task<ChatMessagePageList<ChatMessageOutput>>
    listMessages(QString chatId, std::optional<QString> afterMessageId = std::nullopt,
                 std::optional<QString> beforeMessageId = std::nullopt)
        = 0;
    virtual QCoro::Task<qint64> getUnreadCountByChatId(QString chatId) = 0;
    virtual QCoro::Task<PageList<MissionLink>> listMissionRequestsByUser() = 0;
    // The stored file's id.
    virtual QCoro::Task<QString> sendMessageFile(QString chatId, MultipartFile file) = 0;
    virtual QCoro::Task<> markChatAsRead(QString chatId) = 0;
};

class ChatRepositoryImpl : public ChatRepository {
public:
    // The locator's facade, looked up at each call.
    ChatRepositoryImpl() = default;
    // A facade of its own (a second user beside the locator's, in tests).
    explicit ChatRepositoryImpl(std::shared_ptr<VxServiceClientService> facade) : m_facade(std::move(facade)) {}

    QCoro::Task<PageList<Chat>> listChats() override;
    QCoro::Task<Chat> chatById(QString chatId) override;
    QCoro::Task<ChatMessagePageList<ChatMessageOutput>> listMessages(QString chatId,
                                                                     std::optional<QString> afterMessageId,
                                                                     std::optional<QString> beforeMessageId) override;
    QCoro::Task<qint64> getUnreadCountByChatId(QString chatId) override;
    QCoro::Task<PageList<MissionLink>> listMissionRequestsByUser() override;
    QCoro::Task<QString> sendMessageFile(QString chatId, MultipartFile file) override;
    QCoro::Task<> markChatAsRead(QString chatId) override;

private:
    std::shared_ptr<VxServiceClientService> service() const;

    std::shared_ptr<VxServiceClientService> m_facade;
};
