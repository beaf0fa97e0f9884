// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "map_layer_item.h"
#include "marker_clusterer.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "map_popup_controller.h"

// Markers as QML delegates, positioned here: one `delegate` per visible single point
// (bottom centre on its position), one `clusterDelegate` per visible group of points
// within `clusterRadius` pixels (centred on the group), and the open popup's
// `popupDelegate` on top of its marker. Delegates may declare `index`, `point`
// (marker, popup) and `count`, `clusterIndex`, `latitude`, `longitude` (cluster).
class MapMarkerLayer : public MapLayerItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QVariantList locations READ locations WRITE setLocations NOTIFY locationsChanged)
    Q_PROPERTY(QQmlComponent *delegate MEMBER m_delegate NOTIFY delegatesChanged)
    Q_PROPERTY(QQmlComponent *clusterDelegate MEMBER m_clusterDelegate NOTIFY delegatesChanged)
    Q_PROPERTY(QQmlComponent *popupDelegate MEMBER m_popupDelegate NOTIFY delegatesChanged)
    Q_PROPERTY(
        MapPopupController *popupController READ popupController WRITE setPopupController NOTIFY popupControllerChanged)
    // Where the open popup may stand (layer coordinates): the map less its controls. Empty: anywhere.
    Q_PROPERTY(QRectF popupArea READ popupArea WRITE setPopupArea NOTIFY popupAreaChanged)
    Q_PROPERTY(double markerWidth MEMBER m_markerWidth NOTIFY delegatesChanged)
    Q_PROPERTY(double markerHeight MEMBER m_markerHeight NOTIFY delegatesChanged)
    Q_PROPERTY(double clusterSize MEMBER m_clusterSize NOTIFY delegatesChanged)
    Q_PROPERTY(double clusterRadius MEMBER m_clusterRadius NOTIFY delegatesChanged)
    Q_PROPERTY(double clusteringOffZoom MEMBER m_offZoom NOTIFY delegatesChanged)
    Q_PROPERTY(int visibleMarkerCount READ visibleMarkerCount NOTIFY layoutDone)
    Q_PROPERTY(int visibleClusterCount READ visibleClusterCount NOTIFY layoutDone)

public:
    explicit MapMarkerLayer(QQuickItem *parent = nullptr);

    QVariantList points() const { return m_points; }
    void setPoints(const QVariantList &points);
    QVariantList locations() const { return m_locations; }
    void setLocations(const QVariantList &locations);
    MapPopupController *popupController() const { return m_popupController; }
    void setPopupController(MapPopupController *c);
    QRectF popupArea() const { return m_popupArea; }
    void setPopupArea(const QRectF &area);
    int visibleMarkerCount() const { return m_visibleMarkers; }
    int visibleClusterCount() const { return m_visibleClusters; }

    // [south, west, north, east] of the pins of the cluster drawn with `clusterIndex`; [] when
    // there is no such cluster.
    Q_INVOKABLE QVariantList clusterBounds(int clusterIndex) const;

    // The first point lying within 0.000001 degrees (latitude and longitude) of the given
    // one: two points at one place share the first one's popup. -1 when none.
    static int samePointIndex(const std::vector<GeoPoint> &locations, int index);
    // A position from QML: a QGeoCoordinate or an object with latitude and longitude.
    static std::optional<GeoPoint> toGeoPoint(const QVariant &v);

signals:
    void pointsChanged();
    void locationsChanged();
    void delegatesChanged();
    void popupControllerChanged();
    void popupAreaChanged();
    void layoutDone();

protected:
    void relayout() override;

private:
    QQuickItem *create(QQmlComponent *component, const QVariantMap &properties);
    QQuickItem *markerFor(int index);
    void poolMarkers();
    void clearItems();
    void schedule();

    QVariantList m_points;
    QVariantList m_locations;
    QPointer<QQmlComponent> m_delegate;
    QPointer<QQmlComponent> m_clusterDelegate;
    QPointer<QQmlComponent> m_popupDelegate;
    QPointer<MapPopupController> m_popupController;
    QRectF m_popupArea;
    double m_markerWidth = 56;
    double m_markerHeight = 60;
    double m_clusterSize = 40;
    double m_clusterRadius = MarkerClusterer::defaultRadius;
    double m_offZoom = MarkerClusterer::noClusteringFromZoom;

    std::vector<GeoPoint> m_geo;
    std::vector<int> m_validIndex; // index into m_points of each projected point
    std::vector<QPointF> m_world0; // world pixels at zoom 0
    std::vector<MarkerCluster> m_clusters;
    double m_clusterZoom = -1;
    bool m_clustersDirty = true;

    QHash<int, QQuickItem *> m_markers;
    // Hidden marker items, ready for any point: panning and new pins reuse them instead of
    // building delegates again. By the point they still show, or spare (their point is gone).
    QHash<int, QQuickItem *> m_pool;
    QList<QQuickItem *> m_spare;
    static constexpr int poolLimit = 400;
    QList<QQuickItem *> m_clusterItems;
    QQuickItem *m_popup = nullptr;
    int m_popupIndex = -1;
    int m_visibleMarkers = 0;
    int m_visibleClusters = 0;
    bool m_scheduled = false;
};
