// SPDX-License-Identifier: MIT
#include "nav_destination_model.h"

#include <algorithm>

// Presents a bar's destinations to QML as a flat list. Each update arrives as a complete set of
// rows, which is compared with the held one to choose between a full reset and notices for single
// rows.
NavDestinationModel::NavDestinationModel(QObject *parent) : QAbstractListModel(parent) {}

void NavDestinationModel::setRows(const QList<NavDestinationRow> &next)
{
    const auto sameRoute
        = [](const NavDestinationRow &a, const NavDestinationRow &b) { return a.routeName == b.routeName; };
    // Lengths are compared too, so an added, removed or reordered destination resets the list.
    if (!std::equal(m_rows.cbegin(), m_rows.cend(), next.cbegin(), next.cend(), sameRoute)) {
        beginResetModel();
        m_rows = next;
        endResetModel();
        return;
    }
    // Both lists have equal length here, so next[row] stays in range. When the active flag moves
    // from row 0 to row 2, just those two rows are announced.
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row] != next[row]) {
            m_rows[row] = next[row];
            emit dataChanged(index(int(row)), index(int(row)));
        }
    }
}

int NavDestinationModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent reports none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NavDestinationModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const NavDestinationRow &d = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case LabelKeyRole:
        return d.labelKey;
    case IconRole:
        return d.icon;
    case RouteNameRole:
        return d.routeName;
    case ActiveRole:
        return d.active;
    case BadgeTextRole:
        return d.badgeText;
    case TourKeyRole:
        return d.tourKey;
    }
    return {};
}

QHash<int, QByteArray> NavDestinationModel::roleNames() const
{
    return {{LabelKeyRole, "labelKey"}, {IconRole, "icon"},           {RouteNameRole, "routeName"},
            {ActiveRole, "active"},     {BadgeTextRole, "badgeText"}, {TourKeyRole, "tourKey"}};
}
