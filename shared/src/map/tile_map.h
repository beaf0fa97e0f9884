// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "map_gesture_tracker.h"
#include "tile_coverage.h"
#include "tile_fetcher.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

// The raster map: a Web Mercator camera (centre and zoom as doubles) over 256-px tiles
// from "{tileServer}/tile/{z}/{x}/{y}.png", drawn as scene-graph texture nodes. Gestures
// (drag with fling, wheel, double click, pinch) end in exactly one moveEnded each;
// programmatic moves emit cameraChanged only.
// While the zoom moves (a wheel, a pinch, a zoom animation, or programmatic steps) the tiles are
// drawn unfiltered, each step a plain scaled copy; once the zoom has rested for a moment they are
// drawn smooth again, so the picture at rest is the filtered one.
class TileMap : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tileServer READ tileServer WRITE setTileServer NOTIFY tileServerChanged)
    Q_PROPERTY(double centerLatitude READ centerLatitude NOTIFY cameraChanged)
    Q_PROPERTY(double centerLongitude READ centerLongitude NOTIFY cameraChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY cameraChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(int pendingTileCount READ pendingTileCount NOTIFY tilesChanged)
    Q_PROPERTY(int loadedTileCount READ loadedTileCount NOTIFY tilesChanged)
    // Tiles of the view have been awaited for longer than a moment (under way, or given up for
    // time until the server answers again).
    Q_PROPERTY(bool tilesAwaited READ tilesAwaited NOTIFY tilesAwaitedChanged)

public:
    static constexpr double minZoom = 0.0;
    static constexpr double maxZoom = 22.0;
    static constexpr const char *userAgent = "com.vexworks.tasklora";

    explicit TileMap(QQuickItem *parent = nullptr);
    ~TileMap() override;

    QString tileServer() const { return m_tileServer; }
    void setTileServer(const QString &url);
    GeoPoint center() const { return m_center; }
    double centerLatitude() const { return m_center.latitude; }
    double centerLongitude() const { return m_center.longitude; }
    double zoom() const { return m_zoom; }
    bool isReady() const { return m_ready; }
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &c);
    int pendingTileCount() const { return m_tiles->pendingCount(); }
    int loadedTileCount() const { return m_tiles->loadedCount(); }
    bool tilesAwaited() const { return m_tilesAwaited; }
    // Asks again at once for the tiles of the view that failed.
    Q_INVOKABLE void retryTiles();
    // How long tiles may be awaited before tilesAwaited says so: a view's tiles usually come
    // sooner, and a flash at every pan would say nothing. Setting it restarts a wait under way.
    static constexpr std::chrono::milliseconds defaultAwaitedAfter{1000};
    void setAwaitedAfter(std::chrono::milliseconds time);

    // Programmatic camera move; a position outside -90..90 / -180..180 is refused.
    Q_INVOKABLE bool moveTo(double latitude, double longitude, double zoom);
    // Item coordinates of a position (may lie outside the item).
    Q_INVOKABLE QPointF coordinateToPoint(double latitude, double longitude) const;
    GeoPoint pointToCoordinate(const QPointF &itemPoint) const;
    Q_INVOKABLE double metersToPixels(double meters, double latitude) const;
    // True while a gesture or its fling runs.
    bool isGestureActive() const { return m_gestureActive; }
    // The time source of the pointer's samples, which decide whether a release flings
    // (milliseconds on any clock; a steady clock by default). An empty function restores it.
    using Clock = std::function<std::chrono::milliseconds()>;
    void setClock(Clock clock);

    // How long the zoom must rest before the tiles are drawn smooth again. Setting it restarts a
    // wait under way with the new time, so a test can make the zoom settle now (or never).
    static constexpr std::chrono::milliseconds defaultZoomSettleTime{200};
    void setZoomSettleTime(std::chrono::milliseconds time);
    // The tiles are drawn filtered: the zoom has not moved within the settle time.
    bool tilesSmooth() const { return !m_zoomSettle.isActive(); }

signals:
    void tileServerChanged();
    void cameraChanged();
    void moveEnded();
    void tapped(double latitude, double longitude);
    void readyChanged();
    void mapReady();
    void backgroundColorChanged();
    void tilesChanged();
    void tilesAwaitedChanged();
    // The zoom has rested for the settle time after it moved.
    void zoomSettled();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *e) override;
    void touchEvent(QTouchEvent *e) override;
    void touchUngrabEvent() override;

private:
    void setCamera(const GeoPoint &center, double zoom);
    void zoomAround(const QPointF &itemPoint, double newZoom);
    void refreshTiles();
    void updateAwaited();
    void checkReady();

    void beginGesture();
    void endGesture();
    void stopAnimation();
    void panTo(const QPointF &pos);
    void endPan(bool allowFling);
    QPointF worldCenter() const;
    QPointF viewCenter() const { return {width() / 2.0, height() / 2.0}; }
    qint64 nowMs() const;

    QString m_tileServer;
    GeoPoint m_center{36.78287, 3.06879};
    double m_zoom = 11;
    bool m_ready = false;
    QColor m_background{0xFF, 0xE0, 0xE0, 0xE0};
    bool m_backgroundDirty = true;

    TileFetcher *m_tiles = nullptr;
    bool m_tilesAwaited = false;
    // Runs while tiles are awaited and tilesAwaited does not say so yet.
    QTimer m_awaitedAfter;

    // Gestures.
    bool m_gestureActive = false;
    bool m_pressed = false;
    MapGestureTracker m_tracker;
    QVariantAnimation m_animation;
    std::function<void(double)> m_animationStep;
    QTimer m_wheelEnd;
    QElapsedTimer m_elapsed;
    Clock m_clock;
    // Runs while the zoom moves: tiles unfiltered until it fires.
    QTimer m_zoomSettle;
};
