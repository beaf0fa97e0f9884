// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "tile_coverage.h"

#include <QColor>
#include <QHash>
#include <QSGNode>

class QQuickWindow;
class QSGImageNode;
class QSGRectangleNode;
class SoftwareFillNode;
class TileFetcher;

// The map's scene-graph root: a background and one image node per drawn tile. Tile nodes (and
// their textures) are kept between frames; it lives and dies with the scene graph.
// A transform node (always the identity) rather than a plain node: the software renderer keeps
// the position, clip and opacity only of transform, clip and opacity nodes, and places children
// re-linked under any other node from the window's corner, unclipped.
class MapTileNode : public QSGTransformNode {
public:
    explicit MapTileNode(QQuickWindow *window);
    ~MapTileNode() override;

    void setBackgroundColor(const QColor &color);
    // Fills `view` with the tiles of the camera: each loaded covering tile, or else its nearest
    // loaded ancestor scaled up (drawn first, underneath), so zooming never shows bare background
    // for long. `smooth`: scaled tiles filtered, else copied pixel by pixel.
    void draw(QQuickWindow *window, const QRectF &view, const TileFetcher &tiles, const GeoPoint &center, double zoom,
              bool smooth);

private:
    bool available(const TileFetcher &tiles, const TileId &id) const;

    // One of the two: the software renderer's background fills only the repainted rectangles.
    QSGRectangleNode *m_background = nullptr;
    SoftwareFillNode *m_paintedBackground = nullptr;
    QColor m_backgroundColor;
    QHash<TileId, QSGImageNode *> m_tiles;
};
