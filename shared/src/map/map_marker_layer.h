// SPDX-License-Identifier: MIT
#pragma once

#include "map_layer_item.h"
#include "map_marker_clustering.h"
#include "map_marker_hit_finder.h"
#include "map_marker_model.h"
#include "map_marker_painter.h"
#include "map_marker_scene.h"
#include "map_popup_controller.h"
#include "map_popup_host.h"
#include "marker_clusterer.h"

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The map's markers, drawn by this one item from `model`: one pin per visible single marker
// (bottom centre on its position, in its colour with its icon), one cluster per visible group of
// markers within `clusterRadius` pixels (centred on the group, with the number of its markers),
// and the open popup's `popupDelegate` on top of its marker. The layer wires its parts: the
// clustering says what a camera shows (MapMarkerClustering), the painter draws it into a few
// nodes (MapMarkerPainter), taps on pins and clusters are found on it (MapMarkerHitFinder;
// markerTapped, clusterTapped) and other presses go on to the map, and the popup stands on its
// marker (MapPopupHost). The popup may declare `index`: its marker's.
// The layer hands the markers' keys to `popupController`, so that an open popup follows its
// item when the model is replaced.
class MapMarkerLayer : public MapLayerItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MapMarkerModel *model READ model WRITE setModel NOTIFY modelChanged)
    // Off, every marker is drawn as the still pin, animated ones included.
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
    // Where the animated pins are in their pulse, 0 to 1.
    Q_PROPERTY(qreal pulse READ pulse WRITE setPulse NOTIFY pulseChanged)
    // The clusters' colour: the view gives its theme's.
    Q_PROPERTY(QColor clusterColor READ clusterColor WRITE setClusterColor NOTIFY clusterColorChanged)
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
    using ShownMarker = ::ShownMarker;
    using ShownCluster = ::ShownCluster;
    using Hit = MarkerHit;

    explicit MapMarkerLayer(QQuickItem *parent = nullptr);
    ~MapMarkerLayer() override;

    MapMarkerModel *model() const { return m_model; }
    void setModel(MapMarkerModel *model);
    bool animate() const { return m_animate; }
    void setAnimate(bool animate);
    qreal pulse() const { return m_pulse; }
    void setPulse(qreal pulse);
    QColor clusterColor() const { return m_painter.clusterColor(); }
    void setClusterColor(const QColor &color);
    MapPopupController *popupController() const { return m_popupController; }
    void setPopupController(MapPopupController *c);
    QRectF popupArea() const { return m_popupArea; }
    void setPopupArea(const QRectF &area);
    int visibleMarkerCount() const { return int(m_scene.markers.size()); }
    int visibleClusterCount() const { return int(m_scene.clusters.size()); }
    // In drawing order: northern markers first, southern ones over them.
    const std::vector<ShownMarker> &shownMarkers() const { return m_scene.markers; }
    const std::vector<ShownCluster> &shownClusters() const { return m_scene.clusters; }
    Hit hitAt(const QPointF &pos) const;

    // [south, west, north, east] of the pins of the cluster drawn with `clusterIndex`; [] when
    // there is no such cluster.
    Q_INVOKABLE QVariantList clusterBounds(int clusterIndex) const { return m_clustering.bounds(clusterIndex); }

signals:
    void modelChanged();
    void animateChanged();
    void pulseChanged();
    void clusterColorChanged();
    void delegatesChanged();
    void popupControllerChanged();
    void popupAreaChanged();
    void layoutDone();
    void markerTapped(int index);
    void clusterTapped(int clusterIndex);

protected:
    void relayout() override;
    void zoomRested() override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent *e) override;
    void touchUngrabEvent() override;

private:
    // Reads the model's markers: positions, looks, and the popup controller's keys.
    void readModel();
    void readLooks();
    void handKeys();
    void schedule();
    void relayoutIfScheduled();
    void tap(const Hit &hit);

    QPointer<MapMarkerModel> m_model;
    bool m_animate = true;
    QPointer<QQmlComponent> m_popupDelegate;
    QPointer<MapPopupController> m_popupController;
    QRectF m_popupArea;
    double m_markerWidth = 56;
    double m_markerHeight = 60;
    double m_clusterSize = 40;
    double m_clusterRadius = MarkerClusterer::defaultRadius;
    double m_offZoom = MarkerClusterer::noClusteringFromZoom;
    qreal m_pulse = 0;
    int m_step = 0;

    MapMarkerClustering m_clustering;
    MapMarkerPainter m_painter;
    MapPopupHost m_popup{this};
    MarkerScene m_scene;
    bool m_animatedShown = false;

    Hit m_pressed;
    Hit m_touched;
    bool m_scheduled = false;
};
