// SPDX-License-Identifier: MIT
#include "request_rows_model.h"

// Offers the cards to QML as a flat list. setRows takes a complete new list and leaves it to the
// base class to turn the difference into row changes; rowCount and data then answer from the same
// m_rows. A card field reaches a delegate through three places that must agree: the Role enum, the
// switch in data and the table in roleNames.
RequestRowsModel::RequestRowsModel(QObject *parent) : KeyedRowsModel(parent) {}

void RequestRowsModel::setRows(QList<requestcards::Card> next)
{
    // Rows are matched by link id, so a card whose status or text changed still counts as the same
    // request. Going from a, b, c to a, c keeps both ends and removes only b.
    spliceRows(m_rows, next, [](const requestcards::Card &c) { return c.linkId; });
}

int RequestRowsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RequestRowsModel::data(const QModelIndex &index, int role) const
{
    // Also refuses a row past the end or an index of another model, which keeps the m_rows access
    // below within bounds.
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
        // Handed over as a plain number, so the variant does not carry the C++ enum type.
        return int(c.statusTone);
    // Views that ask only for the standard display text get the title.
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
    // A role without a case gives an invalid variant, which QML sees as undefined.
    return {};
}

QHash<int, QByteArray> RequestRowsModel::roleNames() const
{
    // Replaces the base class's names rather than adding to them: Qt::DisplayRole is answered in
    // data but has no name here.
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
