// SPDX-License-Identifier: MIT
#include "chat_unread_counts.h"

#include "chat_list_fetch.h"
#include "chat_list_sockets.h"

#include "core/services/facade/vx_service_client_service.h"

#include <vector>

ChatUnreadCounts::ChatUnreadCounts(std::shared_ptr<VxServiceClientService> backend, const ChatListSockets *listeners)
    : m_backend(std::move(backend)), m_listeners(listeners)
{
}

bool ChatUnreadCounts::known(const QString &chatId) const
{
    const auto at = m_countedAt.constFind(chatId);
    return at != m_countedAt.cend() && at->open && m_listeners->open(chatId)
        && m_listeners->endings(chatId) == at->endings;
}

ChatUnreadCounts::Asked ChatUnreadCounts::askingNow(const QString &chatId) const
{
    return Asked{m_listeners->endings(chatId), m_listeners->open(chatId), m_countedFrames.value(chatId)};
}

bool ChatUnreadCounts::shown(const QString &chatId, const Asked &at)
{
    if (m_countedFrames.value(chatId) != at.frames) {
        m_countedAt.remove(chatId);
        return false;
    }
    m_countedAt.insert(chatId, at);
    return true;
}

QCoro::Task<std::optional<QList<qint64>>> ChatUnreadCounts::askAll(QStringList ids, std::function<bool()> wanted,
                                                                   std::shared_ptr<QList<Asked>> asked)
{
    std::vector<QCoro::Task<qint64>> tasks;
    for (const QString &id : std::as_const(ids)) {
        *asked << askingNow(id);
        tasks.push_back(ChatListFetch::unreadCount(m_backend, id));
    }
    QList<qint64> counts;
    for (QCoro::Task<qint64> &task : tasks) {
        counts << co_await std::move(task);
        if (!wanted())
            co_return std::nullopt;
    }
    co_return counts;
}

QCoro::Task<std::optional<ChatUnreadCounts::Recount>>
ChatUnreadCounts::askAgain(QString chatId, std::function<QString(const QString &)> canonical,
                           std::function<bool()> wanted)
{
    const std::shared_ptr<VxServiceClientService> backend = m_backend;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString id = canonical(chatId);
        const Asked at = askingNow(chatId);
        QCoro::Task<qint64> ask = backend->getUnreadCountByChatId(chatId);
        const qint64 count = co_await std::move(ask);
        if (!wanted())
            co_return std::nullopt;
        if (!shown(chatId, at) && attempt < 4)
            continue;
        co_return Recount{id, count};
    }
    co_return std::nullopt;
}

void ChatUnreadCounts::clear()
{
    m_countedFrames.clear();
    m_countedAt.clear();
}
