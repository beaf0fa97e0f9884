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

void ChatUnreadCounts::asked(const QStringList &ids)
{
    for (const QString &id : ids)
        m_countedAt.insert(id, Asked{m_listeners->endings(id), m_listeners->open(id)});
}

QCoro::Task<std::optional<QList<qint64>>> ChatUnreadCounts::askAll(QStringList ids, std::function<bool()> wanted)
{
    std::vector<QCoro::Task<qint64>> tasks;
    for (const QString &id : std::as_const(ids))
        tasks.push_back(ChatListFetch::unreadCount(m_backend, id));
    QList<qint64> counts;
    for (QCoro::Task<qint64> &task : tasks) {
        counts << co_await std::move(task);
        if (!wanted())
            co_return std::nullopt;
    }
    asked(ids);
    co_return counts;
}

QCoro::Task<std::optional<ChatUnreadCounts::Recount>>
ChatUnreadCounts::askAgain(QString chatId, std::function<QString(const QString &)> canonical,
                           std::function<bool()> wanted)
{
    const std::shared_ptr<VxServiceClientService> backend = m_backend;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString id = canonical(chatId);
        const quint64 framesBefore = m_countedFrames.value(id);
        QCoro::Task<qint64> ask = backend->getUnreadCountByChatId(chatId);
        const qint64 count = co_await std::move(ask);
        if (!wanted())
            co_return std::nullopt;
        if (m_countedFrames.value(id) != framesBefore && attempt < 4)
            continue;
        m_countedAt.insert(chatId, Asked{m_listeners->endings(chatId), m_listeners->open(chatId)});
        co_return Recount{id, count};
    }
    co_return std::nullopt;
}

void ChatUnreadCounts::clear()
{
    m_countedFrames.clear();
    m_countedAt.clear();
}
