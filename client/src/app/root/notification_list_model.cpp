// SPDX-License-Identifier: MIT
#include "notification_list_model.h"

// Serves the bell's notifications to QML by role: setRows passes the held and the new rows to
// spliceRows, matched by id, and data reads the result from m_rows.
NotificationListModel::NotificationListModel(QObject *parent) : KeyedRowsModel(parent) {}

void NotificationListModel::setRows(QList<NotificationRow> next)
{
    spliceRows(m_rows, next, [](const NotificationRow &n) { return n.id; });
}

int NotificationListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotificationListModel::data(const QModelIndex &index, int role) const
{
    // Refuses an index of another model or past the end, so the row access below stays in range.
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
