// SPDX-License-Identifier: MIT
#include "chat_api.h"
#include "api_decoder.h"
#include "api_util/query_encoding.h"

using api_util::encodeQueryParameter;

// Sends no paging keys. An answer without a body leaves the data absent, which is not the same as
// an empty list.
QCoro::Task<ApiResponse<QList<Chat>>> ChatApi::myChatsChatListGet() const
{
    return ApiCall::fetch<QList<Chat>>(call("GET", "/chat/list").secured());
}

QCoro::Task<ApiResponse<Chat>> ChatApi::chatChatChatIdGet(const QString &chatId) const
{
    // A chat id that is empty, "." or ".." fails through the task, so it cannot turn into a
    // request for another path.
    return ApiCall::fetch<Chat>(
        call("GET", "/chat/{chat_id}").secured().pathParameter(QStringLiteral("chat_id"), chatId));
}

QCoro::Task<ApiResponse<QList<ChatMessageOutput>>>
ChatApi::messagesChatChatIdMessageListGet(const QString &chatId, const std::optional<QString> &afterMessageId,
                                          const std::optional<QString> &beforeMessageId, qint64 pageSize,
                                          qint64 pageIndex) const
{
    const SerializerRegistry &s = serializers();
    // Held in a local so that the optional keys can be added between the building steps.
    ApiCall c = call("GET", "/chat/{chat_id}/message/list").secured().pathParameter(QStringLiteral("chat_id"), chatId);
    // The two anchors are tested separately, so none, one or both may go out; nothing here makes
    // them exclusive.
    if (afterMessageId)
        c.query(QStringLiteral("after_message_id"), encodeQueryParameter(s, *afterMessageId));
    if (beforeMessageId)
        c.query(QStringLiteral("before_message_id"), encodeQueryParameter(s, *beforeMessageId));
    // Paging keys are sent even at their defaults: without anchors the query is pageSize 10, then
    // pageIndex 0.
    c.query(QStringLiteral("pageSize"), encodeQueryParameter(s, pageSize))
        .query(QStringLiteral("pageIndex"), encodeQueryParameter(s, pageIndex));
    return ApiCall::fetch<QList<ChatMessageOutput>>(std::move(c));
}

QCoro::Task<ApiResponse<UnreadMessagesCount>>
ChatApi::unreadByChatIdChatChatsChatIdUnreadCountGet(const QString &chatId) const
{
    // This path has an extra "chats" segment: id "42" gives "/chat/chats/42/unread/count".
    return ApiCall::fetch<UnreadMessagesCount>(
        call("GET", "/chat/chats/{chat_id}/unread/count").secured().pathParameter(QStringLiteral("chat_id"), chatId));
}

QCoro::Task<ApiResponse<QString>> ChatApi::messageFileChatChatIdFilePost(const QString &chatId,
                                                                         const MultipartFile &file) const
{
    // The one-element list makes exactly one part. The answer must be a JSON string; any other
    // JSON kind is thrown as an undecodable answer of kind "unknown".
    return ApiCall::fetch<QString>(call("POST", "/chat/{chat_id}/file")
                                       .secured()
                                       .pathParameter(QStringLiteral("chat_id"), chatId)
                                       .multipartBody(QStringLiteral("file"), {file}));
}

QCoro::Task<ApiResponse<std::monostate>> ChatApi::readChatChatIdReadReceiptPost(const QString &chatId) const
{
    // Transport failures still arrive through the task; only the content of the answer is ignored.
    return ApiCall::fetch<std::monostate>(
        call("POST", "/chat/{chat_id}/read-receipt").secured().pathParameter(QStringLiteral("chat_id"), chatId));
}
