// SPDX-License-Identifier: MIT
#include "chat_list_fetch.h"

#include "core/services/facade/vx_service_client_service.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

using tasklora::Logger;

namespace ChatListFetch {

QCoro::Task<std::optional<Mission>> mission(std::function<QCoro::Task<Mission>(QString)> missionById, QString missionId)
{
    if (!missionById)
        co_return std::nullopt;
    try {
        QCoro::Task<Mission> fetch = missionById(std::move(missionId));
        co_return co_await std::move(fetch);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QList<MissionLink>>>
missionLinks(std::function<QCoro::Task<QList<MissionLink>>(QString)> fetchLinks, QString missionId)
{
    if (!fetchLinks)
        co_return std::nullopt;
    try {
        QCoro::Task<QList<MissionLink>> fetch = fetchLinks(std::move(missionId));
        co_return co_await std::move(fetch);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<Chat>> chat(std::shared_ptr<VxServiceClientService> backend, QString chatId)
{
    try {
        QCoro::Task<Chat> fetch = backend->chatById(std::move(chatId));
        co_return co_await std::move(fetch);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<qint64> unreadCount(std::shared_ptr<VxServiceClientService> backend, QString chatId)
{
    try {
        QCoro::Task<qint64> ask = backend->getUnreadCountByChatId(chatId);
        co_return co_await std::move(ask);
    } catch (...) {
        Logger::error(QStringLiteral("Failed to load unread count for chat ") + chatId,
                      exceptionText(std::current_exception()));
        co_return 0;
    }
}

} // namespace ChatListFetch
