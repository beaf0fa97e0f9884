// SPDX-License-Identifier: MIT
#pragma once

#include "map_marker.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The markers of a map, as a store provides them: a list only ever replaced whole (one reset),
// read by the marker layer as typed values; QML may read the same markers through the roles.
class MapMarkerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by a store")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { LatitudeRole = Qt::UserRole + 1, LongitudeRole, ColorRole, IconRole, AnimatedRole, KeyRole };
    Q_ENUM(Role)

    explicit MapMarkerModel(QObject *parent = nullptr);

    const std::vector<MapMarker> &markers() const { return m_markers; }
    int count() const { return int(m_markers.size()); }
    // Whether any marker pulses.
    bool hasAnimated() const { return m_animated; }
    // The markers' keys in their order.
    QStringList keys() const;
    // Replaces the list in one reset.
    void setMarkers(std::vector<MapMarker> markers);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<MapMarker> m_markers;
    bool m_animated = false;
};
