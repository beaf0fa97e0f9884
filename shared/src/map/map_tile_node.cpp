// SPDX-License-Identifier: MIT
#include "map_tile_node.h"

#include "software_paint_node.h"
#include "tile_fetcher.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <algorithm>

namespace {

// Draws the visible map as scene-graph image nodes. Each draw() lists the covering tiles, swaps a
// missing one for its nearest available ancestor, then re-links the children after the background
// in paint order, making nodes only for tiles that have none yet. m_tiles keeps nodes between
// frames whether linked or not; an unlinked one must be deleted by this class, a linked one goes
// with the tree.
constexpr int keptTileNodes = 160;
constexpr int maxFallbackLevels = 6;

} // namespace

MapTileNode::MapTileNode(QQuickWindow *window)
{
    // Either background becomes the first child here and stays first; draw() relies on that when
    // it unlinks children until one is left.
    if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        m_paintedBackground = new SoftwareFillNode(window);
        appendChildNode(m_paintedBackground);
    } else {
        m_background = window->createRectangleNode();
        appendChildNode(m_background);
    }
}

MapTileNode::~MapTileNode()
{
    // Nodes not currently parented are ours to delete; parented ones go with the tree.
    for (auto *n : std::as_const(m_tiles))
        if (!n->parent())
            delete n;
}

void MapTileNode::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    if (m_background)
        m_background->setColor(color);
}

bool MapTileNode::available(const TileFetcher &tiles, const TileId &id) const
{
    // A tile with a node counts even when the fetcher holds no image for it, because its texture
    // lives on in the node.
    return tiles.has(id) || m_tiles.contains(id);
}

void MapTileNode::draw(QQuickWindow *window, const QRectF &view, const TileFetcher &tiles, const GeoPoint &center,
                       double zoom, bool smooth)
{
    const QSGTexture::Filtering filtering = smooth ? QSGTexture::Linear : QSGTexture::Nearest;
    if (m_background)
        m_background->setRect(view);
    else
        m_paintedBackground->set(view, m_backgroundColor);

    std::vector<TileDraw> draws;
    std::vector<TileId> fallbacks;
    for (const auto &t : TileCoverage::cover(view.size(), center, zoom)) {
        if (available(tiles, t.id)) {
            draws.push_back(t);
            continue;
        }
        // The climb ends at zoom 0 at the latest: a missing tile at z 3 tries z 2, 1 and 0, while
        // one at z 10 gives up after z 4.
        for (int level = 1; level <= std::min(maxFallbackLevels, t.id.z); ++level) {
            const TileId a = t.id.ancestor(level);
            if (available(tiles, a)) {
                // Several missing tiles can share an ancestor, but its single node can be linked
                // only once per frame.
                if (std::find(fallbacks.begin(), fallbacks.end(), a) == fallbacks.end())
                    fallbacks.push_back(a);
                break;
            }
        }
    }
    // Coarser ancestors come first so that finer ones paint over them; the exact tiles are
    // appended after both.
    std::sort(fallbacks.begin(), fallbacks.end(), [](const TileId &a, const TileId &b) { return a.z < b.z; });
    std::vector<TileDraw> ordered;
    ordered.reserve(fallbacks.size() + draws.size());
    for (const auto &f : fallbacks)
        ordered.push_back({f, TileCoverage::tileRect(f, view.size(), center, zoom)});
    ordered.insert(ordered.end(), draws.begin(), draws.end());

    // Re-link the children in drawing order, reusing nodes (and their textures).
    while (childCount() > 1)
        removeChildNode(lastChild());
    QSet<TileId> used;
    for (const auto &d : ordered) {
        QSGImageNode *node = m_tiles.value(d.id);
        if (!node) {
            const QImage *image = tiles.image(d.id);
            if (!image)
                continue;
            QSGTexture *texture = window->createTextureFromImage(*image);
            node = window->createImageNode();
            node->setTexture(texture);
            // Deleting the node then frees its texture too.
            node->setOwnsTexture(true);
            m_tiles.insert(d.id, node);
        }
        node->setFiltering(filtering); // marks the node dirty only when it changes
        node->setRect(d.rect);
        appendChildNode(node);
        used.insert(d.id);
    }
    // Keep a few recent unused nodes for panning back; drop the rest.
    if (m_tiles.size() > keptTileNodes) {
        for (auto it = m_tiles.begin(); it != m_tiles.end();) {
            // Unused nodes were unlinked above and have no parent, so they can be deleted here
            // without leaving a stale child in the tree.
            if (!used.contains(it.key())) {
                delete it.value();
                it = m_tiles.erase(it);
            } else {
                ++it;
            }
        }
    }
}
