// SPDX-License-Identifier: MIT
#include "notification_list_model.h"

#include "core/helpers/keyed_splice.h"

NotificationListModel::NotificationListModel(QObject *parent) : QAbstractListModel(parent) {}

void NotificationListModel::setRows(QList<NotificationRow> next)
{
    const KeyedSplice s = KeyedSplice::of(m_rows, next, [](const NotificationRow &n) { return n.id; });
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = next.size();
    // Rows kept at both ends change in place.
    const auto changeIn = [&](qsizetype from, qsizetype to, qsizetype shift) {
        for (qsizetype row = from; row < to; ++row) {
            if (m_rows[row] != next[row + shift]) {
                m_rows[row] = next[row + shift];
                emit dataChanged(index(int(row)), index(int(row)));
            }
        }
    };
    changeIn(0, s.head, 0);
    changeIn(oldCount - s.tail, oldCount, newCount - oldCount);
    if (oldCount - s.head - s.tail > 0) {
        beginRemoveRows({}, int(s.head), int(oldCount - s.tail - 1));
        m_rows.remove(s.head, oldCount - s.head - s.tail);
        endRemoveRows();
    }
    if (newCount - s.head - s.tail > 0) {
        beginInsertRows({}, int(s.head), int(newCount - s.tail - 1));
        for (qsizetype row = s.head; row < newCount - s.tail; ++row)
            m_rows.insert(row, next[row]);
        endInsertRows();
    }
}

int NotificationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotificationListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const NotificationRow &n = m_rows[index.row()];
    switch (role) {
    case IdRole:
        return n.id;
    case Qt::DisplayRole:
    case TitleRole:
        return n.title;
    case MessageRole:
        return n.message;
    case IsReadRole:
        return n.isRead;
    }
    return {};
}

QHash<int, QByteArray> NotificationListModel::roleNames() const
{
    return {{IdRole, "id"}, {TitleRole, "title"}, {MessageRole, "message"}, {IsReadRole, "isRead"}};
}
