// SPDX-License-Identifier: MIT
#include "chat_list_rows_model.h"

#include "core/helpers/server_recovery.h"

// Serves a chat list's rows to a Qt view by role and works out the loading and failure status
// shown beside them. A subclass hands a complete new list to setRows, which splices it into m_rows
// by key, and rowCount and data read that same list. The status travels separately: the followed
// ChatProvider's stateChanged, or the pending user while no provider is bound, leads to
// updateListStatus, which emits only when the result differs. retry chooses its target by the same
// split.
int ChatListRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChatListRowsModel::data(const QModelIndex &index, int role) const
{
    // Rejects foreign, stale and out-of-range indexes against rowCount, so the subscript below
    // stays inside m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChatListRow &r = m_rows[index.row()];
    switch (role) {
    case KindRole:
        return int(r.kind);
    case KeyRole:
        return r.key;
    case Qt::DisplayRole:
    case TitleRole:
        return r.title;
    case SubtitleRole:
        return r.subtitle;
    case ChatIdRole:
        return r.chatId;
    case OriginRole:
        return r.origin;
    case UnreadCountRole:
        return r.unreadCount;
    case BadgeTextRole:
        return r.badgeText;
    case ExpandedRole:
        return r.expanded;
    case CurrentRole:
        return r.current;
    case AvatarPathRole:
        return r.avatarPath;
    case TourKeyRole:
        return r.tourKey;
    case DepthRole:
        return r.depth;
    case SpacedBelowRole:
        return r.spacedBelow;
    }
    return {};
}

QHash<int, QByteArray> ChatListRowsModel::roleNames() const
{
    return {{KindRole, "kind"},
            {KeyRole, "rowKey"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {ChatIdRole, "chatId"},
            {OriginRole, "origin"},
            {UnreadCountRole, "unreadCount"},
            {BadgeTextRole, "badgeText"},
            {ExpandedRole, "expanded"},
            {CurrentRole, "current"},
            {AvatarPathRole, "avatarPath"},
            {TourKeyRole, "tourKey"},
            {DepthRole, "depth"},
            {SpacedBelowRole, "spacedBelow"}};
}

void ChatListRowsModel::setRows(QList<ChatListRow> rows)
{
    spliceRows(m_rows, rows, [](const ChatListRow &r) { return r.key; });
}

ChatListRowsModel::ListStatus ChatListRowsModel::listStatus(const ChatProvider::State &state)
{
    ListStatus out;
    out.holdsChats = !state.chats.isEmpty() || !state.archivedChats.isEmpty();
    // A refresh counts as loading only with nothing to show: refreshing with two archived chats
    // gives loading false and holdsChats true.
    out.loading = state.isListRefreshing && !out.holdsChats;
    // While a refresh runs the previous failure is held back, so a retry clears the error at once.
    if (!state.isListRefreshing)
        out.error = state.loadFailure;
    return out;
}

void ChatListRowsModel::followListStatus(ChatProvider *provider)
{
    // Drops the former provider's connection first; otherwise its changes would go on triggering
    // updates after the switch.
    disconnect(m_statusConnection);
    m_statusProvider = provider;
    if (provider)
        m_statusConnection = connect(provider, &ChatProvider::stateChanged, this, &ChatListRowsModel::updateListStatus);
    updateListStatus();
}

ChatListRowsModel::ChatListRowsModel(QObject *parent)
    : KeyedRowsModel(parent), m_user(this, [this] { updateListStatus(); })
{
}

bool ChatListRowsModel::loadAwaitsServer() const
{
    return m_status.error && ServerRecovery::awaitsServer(*m_status.error);
}

void ChatListRowsModel::updateListStatus()
{
    // No lists yet: they come with the signed-in user, who is loading or could not be loaded.
    const ListStatus next = m_statusProvider ? listStatus(m_statusProvider->state())
                                             : ListStatus{.loading = m_user.loading(), .error = m_user.failure()};
    if (next == m_status)
        return;
    m_status = next;
    emit listStatusChanged();
}

void ChatListRowsModel::retry()
{
    if (!m_statusProvider) {
        m_user.retry();
        return;
    }
    // A user that could not be loaded comes back with the list.
    if (m_user.failure())
        m_user.retry();
    // Nobody waits: the holder logs and keeps its own failures.
    [](QPointer<ChatProvider> provider) -> QCoro::Task<> {
        // The pointer is a parameter, not a capture: the coroutine frame keeps its own copy, while
        // captures would die with the temporary lambda.
        if (provider)
            co_await provider->loadChats();
    }(m_statusProvider);
}
