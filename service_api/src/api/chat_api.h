// SPDX-License-Identifier: MIT
#pragma once

#include "api_group.h"
#include "model/chat.h"

#include <variant>

// "/chat/": the REST side of conversations; every operation secured.
class ChatApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    // GET "/chat/list".
    QCoro::Task<ApiResponse<QList<Chat>>> myChatsChatListGet() const;
    // GET "/chat/{chat_id}".
    QCoro::Task<ApiResponse<Chat>> chatChatChatIdGet(const QString &chatId) const;
    // GET "/chat/{chat_id}/message/list"; the anchors only when given. The answer's headers
    // carry "X-Total-Count", "X-Chat-Newer-Reached" and "X-Chat-Older-Reached".
    QCoro::Task<ApiResponse<QList<ChatMessageOutput>>>
    messagesChatChatIdMessageListGet(const QString &chatId, const std::optional<QString> &afterMessageId = std::nullopt,
                                     const std::optional<QString> &beforeMessageId = std::nullopt, qint64 pageSize = 10,
                                     qint64 pageIndex = 0) const;
    // GET "/chat/chats/{chat_id}/unread/count".
    QCoro::Task<ApiResponse<UnreadMessagesCount>>
    unreadByChatIdChatChatsChatIdUnreadCountGet(const QString &chatId) const;
    // POST "/chat/{chat_id}/file", multipart field "file"; the stored file's id.
    QCoro::Task<ApiResponse<QString>> messageFileChatChatIdFilePost(const QString &chatId,
                                                                    const MultipartFile &file) const;
    // POST "/chat/{chat_id}/read-receipt"; the answer is not decoded (data always absent).
    QCoro::Task<ApiResponse<std::monostate>> readChatChatIdReadReceiptPost(const QString &chatId) const;
};
