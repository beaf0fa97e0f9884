// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "map_layer_item.h"
#include "map_marker_model.h"
#include "map_popup_controller.h"
#include "marker_clusterer.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The map's markers, drawn by this one item from `model`: one pin per visible single marker
// (bottom centre on its position, in its colour with its icon), one cluster per visible group of
// markers within `clusterRadius` pixels (centred on the group, with the number of its markers),
// and the open popup's `popupDelegate` on top of its marker. Pins and clusters are pictures
// painted into a few image nodes covering the layer (under the software renderer, nodes that
// paint them straight into the window), so that a frame costs the scene graph the same handful
// of nodes however many pins it shows; taps on them are found here (markerTapped, clusterTapped)
// and other presses go on to the map. The popup may declare `index`: its marker's.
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
    // The side of the square pieces the layer's pictures are painted in: a pulse step repaints
    // only the pieces that hold an animated pin.
    static constexpr int pieceSize = 256;

    // A drawn marker: its index in the model and its position (bottom centre, layer coordinates).
    struct ShownMarker {
        int index;
        QPointF anchor;
        int look;
    };
    // A drawn cluster: its index for clusterBounds(), its centre and how many points it holds.
    struct ShownCluster {
        int clusterIndex;
        QPointF centre;
        int count;
    };
    // What a press lands on: the topmost cluster, else the southernmost marker whose box holds it.
    struct Hit {
        enum Kind { None, Marker, Cluster } kind = None;
        int index = -1; // the marker's index, or the cluster's
        friend bool operator==(const Hit &, const Hit &) = default;
    };

    explicit MapMarkerLayer(QQuickItem *parent = nullptr);
    ~MapMarkerLayer() override;

    MapMarkerModel *model() const { return m_model; }
    void setModel(MapMarkerModel *model);
    bool animate() const { return m_animate; }
    void setAnimate(bool animate);
    qreal pulse() const { return m_pulse; }
    void setPulse(qreal pulse);
    QColor clusterColor() const { return m_clusterColor; }
    void setClusterColor(const QColor &color);
    MapPopupController *popupController() const { return m_popupController; }
    void setPopupController(MapPopupController *c);
    QRectF popupArea() const { return m_popupArea; }
    void setPopupArea(const QRectF &area);
    int visibleMarkerCount() const { return int(m_shownMarkers.size()); }
    int visibleClusterCount() const { return int(m_shownClusters.size()); }
    // In drawing order: northern markers first, southern ones over them.
    const std::vector<ShownMarker> &shownMarkers() const { return m_shownMarkers; }
    const std::vector<ShownCluster> &shownClusters() const { return m_shownClusters; }
    Hit hitAt(const QPointF &pos) const;

    // [south, west, north, east] of the pins of the cluster drawn with `clusterIndex`; [] when
    // there is no such cluster.
    Q_INVOKABLE QVariantList clusterBounds(int clusterIndex) const;

    // The first point lying within 0.000001 degrees (latitude and longitude) of the given
    // one: two points at one place share the first one's popup. -1 when none.
    static int samePointIndex(const std::vector<GeoPoint> &locations, int index);
    // The picture of a cluster of `count` points: three rings in `color` and the number in white,
    // centred in a square of `clusterPictureSize` at a device pixel ratio.
    static QImage renderCluster(int count, const QColor &color, qreal dpr);
    static constexpr int clusterPictureSize = 48;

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
    struct Look {
        QRgb color;
        QString icon;
        bool animated;
        friend bool operator==(const Look &, const Look &) = default;
        friend size_t qHash(const Look &l, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, l.color, l.icon, l.animated);
        }
    };
    QQuickItem *create(QQmlComponent *component, const QVariantMap &properties);
    // Reads the model's markers: positions, looks, and the popup controller's keys.
    void readModel();
    void readLooks();
    void handKeys();
    void schedule();
    void relayoutIfScheduled();
    void tap(const Hit &hit);
    const QImage &pinPicture(int look, int step, qreal dpr);
    const QImage &clusterPicture(int count, qreal dpr);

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
    QColor m_clusterColor = QColor::fromRgba(0xFFE67800);
    qreal m_pulse = 0;
    int m_step = 0;

    std::vector<GeoPoint> m_geo;
    std::vector<int> m_validIndex; // the marker's index of each projected point
    std::vector<QPointF> m_world0; // world pixels at zoom 0
    MarkerClusterLevels m_levels;
    MarkerClusterLevels::Shared m_clustering; // what is drawn, scaled to the zoom
    bool m_clustersDirty = true;
    // The zoom of the latest layout, and whether it has moved since the map's zoom last rested.
    double m_laidZoom = -1;
    bool m_zoomMoving = false;

    std::vector<Look> m_looks; // the distinct looks of the markers
    std::vector<int> m_lookOf; // per marker
    std::vector<ShownMarker> m_shownMarkers;
    std::vector<ShownCluster> m_shownClusters;
    bool m_animatedShown = false;
    // Pictures by look and pulse step, and clusters by count, at m_pictureDpr.
    QHash<qint64, QImage> m_pinPictures;
    QHash<int, QImage> m_clusterPictures;
    qreal m_pictureDpr = 0;

    Hit m_pressed;
    Hit m_touched;
    QQuickItem *m_popup = nullptr;
    int m_popupIndex = -1;
    bool m_scheduled = false;
};
