// SPDX-License-Identifier: MIT
#include "chat_missed_messages.h"

#include "core/services/facade/vx_service_client_service.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

QCoro::Task<bool> ChatMissedMessages::fetch(std::shared_ptr<VxServiceClientService> backend, QString chatId,
                                            std::optional<QString> newestDelivered, std::function<bool()> wanted,
                                            std::function<void(const Page &page)> take)
{
    std::optional<QString> anchor = std::move(newestDelivered);
    try {
        for (int pageCount = 0; pageCount < pageLimit; ++pageCount) {
            auto asking = backend->listMessages(anchor, std::nullopt, chatId);
            const Page page = co_await std::move(asking);
            if (!wanted())
                co_return false;
            take(page);
            if (page.items.isEmpty() || page.newerReached || !anchor)
                break;
            anchor = page.items.last().id();
        }
    } catch (...) {
        if (wanted())
            tasklora::Logger::error(QStringLiteral("Failed to fetch missed messages for chat ") + chatId,
                                    exceptionText(std::current_exception()));
        co_return false;
    }
    co_return true;
}
