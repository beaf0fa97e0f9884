// SPDX-License-Identifier: MIT
#pragma once

#include "map_marker.h"
#include "map_marker_scene.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

class QQuickWindow;
class QSGNode;

// Draws a marker layer's scene: one picture per shown marker in its look (MapPinImage), one
// per shown cluster (renderCluster), painted into a few image nodes covering the layer (under the
// software renderer, nodes that paint them straight into the window), so that a frame costs the
// scene graph the same handful of nodes however many pins it shows. Pictures are made once per
// look, pulse step and device pixel ratio, and clusters once per count.
class MapMarkerPainter {
public:
    // The side of the square pieces the layer's pictures are painted in: a pulse step repaints
    // only the pieces that hold an animated pin.
    static constexpr int pieceSize = 256;
    static constexpr int clusterPictureSize = 48;

    // The distinct looks of `markers` (colour, icon, pulsing unless `animate` is off): thousands
    // of markers share a handful, and each is drawn once.
    void setLooks(const std::vector<MapMarker> &markers, bool animate);
    // Each marker's look, by the model's index.
    const std::vector<int> &lookOf() const { return m_lookOf; }
    // Whether one of `markers` pulses: a new pulse step repaints them.
    bool pulses(const std::vector<ShownMarker> &markers) const;

    QColor clusterColor() const { return m_clusterColor; }
    void setClusterColor(const QColor &color);
    // Makes the pictures of `clusters` at `dpr`: pictures with text are made on the thread of
    // the window's fonts, before the frame that shows them.
    void prepare(const std::vector<ShownCluster> &clusters, qreal dpr);

    // The layer's node for `scene` at pulse step `step`, made from `old` (the node it returned
    // last, or null): nothing for an empty layer or no window.
    QSGNode *paint(QSGNode *old, QQuickWindow *window, const QSizeF &layerSize, const MarkerScene &scene, int step);

    // The picture of a cluster of `count` points: three rings in `color` and the number in white
    // in the language's digits, centred in a square of `clusterPictureSize` at a device pixel ratio.
    static QImage renderCluster(int count, const QColor &color, qreal dpr);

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
    // A picture cut to its drawn pixels: its transparent margins cost a blend each frame too.
    struct Trimmed {
        QImage image;
        QPoint offset; // of the kept part in the whole picture, device pixels
    };
    static Trimmed trimmed(const QImage &picture);
    bool isLook(int look) const { return look >= 0 && size_t(look) < m_looks.size(); }
    void useDpr(qreal dpr);
    const Trimmed &pinPicture(int look, int step, qreal dpr);
    const Trimmed &clusterPicture(int count, qreal dpr);

    std::vector<Look> m_looks;
    std::vector<int> m_lookOf; // per marker
    QColor m_clusterColor; // set by the view, from its theme
    // Pictures by look and pulse step, and clusters by count, at m_pictureDpr.
    QHash<qint64, Trimmed> m_pinPictures;
    QHash<int, Trimmed> m_clusterPictures;
    QString m_clusterZero; // the digits m_clusterPictures are written in
    qreal m_pictureDpr = 0;
};
