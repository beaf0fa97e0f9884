// SPDX-License-Identifier: MIT
#include "payment_pack_list_model.h"

// Offers the coin packs to QML as a flat list in which at most one row is selected. The rows are
// taken from PaymentPack::packs() on construction; the selection is a single row index that data()
// compares with each row, so setSelectedIndex() has to announce the rows whose answer changed.
PaymentPackListModel::PaymentPackListModel(QObject *parent) : QAbstractListModel(parent), m_packs(PaymentPack::packs())
{
}

int PaymentPackListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no nested rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_packs.size());
}

QVariant PaymentPackListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_packs.size())
        return {};
    const PaymentPack &pack = m_packs.at(index.row());
    switch (role) {
    case PackIdRole:
        return pack.id;
    case TitleKeyRole:
        return pack.titleKey;
    case PriceRole:
        return pack.price;
    case CoinsRole:
        return pack.coins;
    case BestValueRole:
        return pack.id == PaymentPack::popularId;
    case SelectedRole:
        return index.row() == m_selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> PaymentPackListModel::roleNames() const
{
    return {{PackIdRole, "packId"}, {TitleKeyRole, "titleKey"},   {PriceRole, "price"},
            {CoinsRole, "coins"},   {BestValueRole, "bestValue"}, {SelectedRole, "selected"}};
}

void PaymentPackListModel::setSelectedIndex(int index)
{
    // -1 clears the selection. With three packs, -1 to 2 are accepted and 3 is ignored.
    if (index < -1 || index >= m_packs.size() || index == m_selected)
        return;
    const int previous = m_selected;
    // Stored before the signals, because views may read SelectedRole again while handling them.
    m_selected = index;
    // Going from 0 to 2 refreshes both rows; going from -1 to 1 refreshes row 1 alone.
    for (const int row : {previous, index}) {
        if (row >= 0)
            emit dataChanged(this->index(row), this->index(row), {SelectedRole});
    }
}
