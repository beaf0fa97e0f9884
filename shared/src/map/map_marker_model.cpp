// SPDX-License-Identifier: MIT
#include "map_marker_model.h"

#include <QColor>

#include <algorithm>

// Keeps one vector of markers and serves it whole to typed readers and by role to QML.
// setMarkers() swaps it between the two reset calls, which tell views to drop their rows and read
// again.
MapMarkerModel::MapMarkerModel(QObject *parent) : QAbstractListModel(parent) {}

QStringList MapMarkerModel::keys() const
{
    QStringList out;
    out.reserve(qsizetype(m_markers.size()));
    for (const MapMarker &m : m_markers)
        out.append(m.key);
    return out;
}

void MapMarkerModel::setMarkers(std::vector<MapMarker> markers)
{
    // Taken before the move, since count() reads the live vector; a new list of equal length
    // resets the model without countChanged.
    const int before = count();
    beginResetModel();
    m_markers = std::move(markers);
    // Worked out before endResetModel(), so that slots on modelReset see the flag and the markers
    // agree.
    m_animated = std::any_of(m_markers.begin(), m_markers.end(), [](const MapMarker &m) { return m.animated; });
    endResetModel();
    if (count() != before)
        emit countChanged();
}

int MapMarkerModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invalid root index has rows beneath it.
    return parent.isValid() ? 0 : count();
}

QVariant MapMarkerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const MapMarker &m = m_markers[size_t(index.row())];
    switch (role) {
    case LatitudeRole:
        return m.position.latitude;
    case LongitudeRole:
        return m.position.longitude;
    case ColorRole:
        // fromRgba() keeps the alpha byte, which QColor's plain QRgb constructor would ignore.
        return QColor::fromRgba(m.color);
    case IconRole:
        return m.icon;
    case AnimatedRole:
        return m.animated;
    case KeyRole:
        return m.key;
    default:
        return {};
    }
}

QHash<int, QByteArray> MapMarkerModel::roleNames() const
{
    return {{LatitudeRole, "latitude"}, {LongitudeRole, "longitude"}, {ColorRole, "color"},
            {IconRole, "icon"},         {AnimatedRole, "animated"},   {KeyRole, "key"}};
}
