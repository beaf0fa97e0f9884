// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/facade/chat_message_page_list.h"

#include "model/chat.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class VxServiceClientService;

// After a conversation's socket came back: messages written while it was down came to nobody,
// so the history newer than the newest delivered row is read, page by page. It reads only what
// it is handed and changes nothing: each page goes to its conversation as it comes.
namespace ChatMissedMessages {

using Page = ChatMessagePageList<ChatMessageOutput>;

// Pages read at most (10 messages each).
constexpr int pageLimit = 50;

// `wanted` is asked after every answer: false stops the read, which then gives false and hands
// nothing more to `take`. True when the history was read to its end (or the page limit); a
// failure is logged and gives false.
QCoro::Task<bool> fetch(std::shared_ptr<VxServiceClientService> backend, QString chatId,
                        std::optional<QString> newestDelivered, std::function<bool()> wanted,
                        std::function<void(const Page &page)> take);

} // namespace ChatMissedMessages
