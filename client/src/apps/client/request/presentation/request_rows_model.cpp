// SPDX-License-Identifier: MIT
#include "request_rows_model.h"

#include "core/helpers/keyed_splice.h"

RequestRowsModel::RequestRowsModel(QObject *parent) : QAbstractListModel(parent) {}

void RequestRowsModel::setRows(QList<requestcards::Card> next)
{
    const KeyedSplice s = KeyedSplice::of(m_rows, next, [](const requestcards::Card &c) { return c.linkId; });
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

int RequestRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RequestRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const requestcards::Card &c = m_rows[index.row()];
    switch (role) {
    case LinkIdRole:
        return c.linkId;
    case MissionIdRole:
        return c.missionId;
    case ChatIdRole:
        return c.chatId;
    case StatusRole:
        return c.status;
    case StatusLabelKeyRole:
        return c.statusLabelKey;
    case StatusToneRole:
        return int(c.statusTone);
    case Qt::DisplayRole:
    case TitleRole:
        return c.title;
    case DescriptionRole:
        return c.description;
    case AddressRole:
        return c.address;
    case DateRole:
        return c.date;
    case CategoryKeyRole:
        return c.categoryKey;
    case CategoryImageRole:
        return c.categoryImage;
    case PhotoPathRole:
        return c.photoPath;
    case LatitudeRole:
        return c.latitude;
    case LongitudeRole:
        return c.longitude;
    case CanShowLocationRole:
        return c.canShowLocation;
    case CanOpenChatRole:
        return c.canOpenChat;
    case CanRemoveRole:
        return c.canRemove;
    }
    return {};
}

QHash<int, QByteArray> RequestRowsModel::roleNames() const
{
    return {{LinkIdRole, "linkId"},
            {MissionIdRole, "missionId"},
            {ChatIdRole, "chatId"},
            {StatusRole, "status"},
            {StatusLabelKeyRole, "statusLabelKey"},
            {StatusToneRole, "statusTone"},
            {TitleRole, "title"},
            {DescriptionRole, "description"},
            {AddressRole, "address"},
            {DateRole, "date"},
            {CategoryKeyRole, "categoryKey"},
            {CategoryImageRole, "categoryImage"},
            {PhotoPathRole, "photoPath"},
            {LatitudeRole, "latitude"},
            {LongitudeRole, "longitude"},
            {CanShowLocationRole, "canShowLocation"},
            {CanOpenChatRole, "canOpenChat"},
            {CanRemoveRole, "canRemove"}};
}
