// SPDX-License-Identifier: MIT
#include "chat_list_model.h"

#include "chat_provider.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

using tasklora::Logger;

ChatListModel::ChatListModel(QObject *parent) : QAbstractListModel(parent), m_provider(this, [this] { sync(); })
{
    sync();
}

ChatListModel::ChatListModel(ChatProvider *provider, QObject *parent)
    : QAbstractListModel(parent), m_provider(this, {.changed = [this] { sync(); }}, provider)
{
    sync();
}

const QList<ChatSummaryPtr> &ChatListModel::source() const
{
    static const QList<ChatSummaryPtr> none;
    if (!m_provider)
        return none;
    return m_archived ? m_provider->state().archivedChats : m_provider->state().chats;
}

void ChatListModel::sync()
{
    const QList<ChatSummaryPtr> &rows = source();
    if (rows != m_rows) {
        // Rows are new objects after every load: compare by identity and reset.
        beginResetModel();
        m_rows = rows;
        m_counts = m_provider ? m_provider->state().unreadCounts : QHash<QString, int>{};
        m_current = m_provider ? m_provider->state().currentChatId : QString();
        endResetModel();
        emit countsChanged();
        return;
    }
    const QHash<QString, int> counts = m_provider ? m_provider->state().unreadCounts : QHash<QString, int>{};
    const QString current = m_provider ? m_provider->state().currentChatId : QString();
    if (counts == m_counts && current == m_current)
        return;
    for (int row = 0; row < m_rows.size(); ++row) {
        const QString &id = m_rows[row]->chatId;
        if (counts.value(id) != m_counts.value(id) || (id == current) != (id == m_current))
            emit dataChanged(index(row), index(row), {UnreadCountRole, BadgeTextRole, CurrentRole});
    }
    const bool countsDiffer = counts != m_counts;
    m_counts = counts;
    m_current = current;
    if (countsDiffer)
        emit countsChanged();
}

int ChatListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChatListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChatSummary &s = *m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return s.title;
    case ChatIdRole:
        return s.chatId;
    case SubtitleRole:
        return s.subtitle;
    case MissionTitleRole:
        return s.missionTitle.value_or(QString());
    case OriginRole:
        return int(s.origin);
    case ArchivedRole:
        return s.phase == ChatLifecyclePhase::archived;
    case UnreadCountRole:
        return m_counts.value(s.chatId);
    case BadgeTextRole:
        return ChatProvider::badgeText(m_counts.value(s.chatId));
    case CurrentRole:
        return s.chatId == m_current;
    }
    return {};
}

QHash<int, QByteArray> ChatListModel::roleNames() const
{
    return {{ChatIdRole, "chatId"},           {TitleRole, "title"},
            {SubtitleRole, "subtitle"},       {MissionTitleRole, "missionTitle"},
            {OriginRole, "origin"},           {ArchivedRole, "archived"},
            {UnreadCountRole, "unreadCount"}, {BadgeTextRole, "badgeText"},
            {CurrentRole, "current"}};
}

void ChatListModel::setArchived(bool archived)
{
    if (archived == m_archived)
        return;
    m_archived = archived;
    emit archivedChanged();
    sync();
}

int ChatListModel::totalUnreadCount() const
{
    return m_provider ? m_provider->totalUnreadCount() : 0;
}

QString ChatListModel::totalBadgeText() const
{
    return ChatProvider::badgeText(totalUnreadCount());
}

void ChatListModel::select(int row)
{
    if (!m_provider || row < 0 || row >= m_rows.size())
        return;
    QPointer<ChatProvider> provider = m_provider.get();
    const ChatSummaryPtr summary = m_rows[row];
    // The selection takes effect before the read mark is posted; a failing read mark is only logged.
    [](QPointer<ChatProvider> p, QString id, ChatOrigin origin) -> QCoro::Task<> {
        if (!p)
            co_return;
        try {
            co_await p->selectChat(id, origin);
        } catch (...) {
            Logger::error(QStringLiteral("Failed to mark chat as read ") + id, exceptionText(std::current_exception()));
        }
    }(provider, summary->chatId, summary->origin);
}

void ChatListModel::initialize(const QString &chatId)
{
    if (!m_provider)
        return;
    std::optional<QString> initial;
    if (!chatId.isEmpty())
        initial = chatId;
    [](QPointer<ChatProvider> p, std::optional<QString> id) -> QCoro::Task<> {
        if (p)
            co_await p->initializeChatData(std::move(id));
    }(m_provider.get(), std::move(initial));
}
