// SPDX-License-Identifier: MIT
#include "reading_order.h"

#include <QDebug>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace e2e {
namespace {

// Checks the reading order of laid-out items by geometry in scene coordinates, so items with
// different parents can be compared. For labels, each box is measured against where every label's
// text starts, then against the side its own label lies on. For a single text, the alignment in
// effect is read instead. The first failure ends a check and is described in the returned string.
QRectF sceneRectOf(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

// Where a label's first glyph stands: a Text's bounding rectangle is its laid-out text, where
// its alignment put it, not the item's whole width.
QPointF textStartOf(const QQuickItem *label, bool rightToLeft)
{
    const QRectF drawn = sceneRectOf(label);
    return {rightToLeft ? drawn.right() : drawn.left(), drawn.center().y()};
}

// Zero when the point lies in the rectangle or on its edge. With the point at (10, 5) and the
// rectangle's top left corner at (13, 9), dx is 3, dy is 4 and the result 5.
qreal distanceToRect(QPointF point, const QRectF &rect)
{
    const qreal dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const qreal dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

QString describe(const QQuickItem *label)
{
    return QStringLiteral("\"%1\" %2").arg(label->property("text").toString(), QDebug::toString(sceneRectOf(label)));
}

} // namespace

QString labelsBesideTheirBoxes(const QList<LabelledControl> &controls, LabelSide side, bool rightToLeft)
{
    if (controls.isEmpty())
        return QStringLiteral("no labelled control");
    // All pairs are checked first, because the comparison below reads every other label while
    // still on the first box.
    for (const LabelledControl &c : controls) {
        if (!c.box || !c.label)
            return QStringLiteral("a box or a label is missing");
    }
    for (const LabelledControl &c : controls) {
        const QRectF box = sceneRectOf(c.box);
        const qreal own = distanceToRect(textStartOf(c.label, rightToLeft), box);
        for (const LabelledControl &other : controls) {
            // Controls that share one label do not compete with each other.
            if (other.label == c.label)
                continue;
            const qreal theirs = distanceToRect(textStartOf(other.label, rightToLeft), box);
            // A tie fails too: a label as near as the box's own leaves it unclear which one
            // belongs to it.
            if (theirs <= own) {
                return QStringLiteral("the box %1 lies %2 px from %3 and %4 px from its own %5")
                    .arg(QDebug::toString(box))
                    .arg(theirs)
                    .arg(describe(other.label))
                    .arg(own)
                    .arg(describe(c.label));
            }
        }
        const qreal labelX = sceneRectOf(c.label).center().x();
        // In a right-to-left window, a label centred at x 40 is read after a box centred at 100.
        const bool readAfter = rightToLeft ? labelX < box.center().x() : labelX > box.center().x();
        if (readAfter != (side == LabelSide::AfterBox)) {
            return QStringLiteral("%1 is read %2 its box %3")
                .arg(describe(c.label), readAfter ? QStringLiteral("after") : QStringLiteral("before"),
                     QDebug::toString(box));
        }
    }
    return {};
}

QString startsAtTheReadingStart(const QQuickItem *text, bool rightToLeft)
{
    if (!text)
        return QStringLiteral("no text");
    // Read by property name, so one check serves the different text types; an item without the
    // property gives an invalid variant.
    const QVariant alignment = text->property("effectiveHorizontalAlignment");
    if (!alignment.isValid())
        return QStringLiteral("%1 is no text").arg(text->objectName());
    const Qt::Alignment wanted = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    if (Qt::Alignment(alignment.toInt()) != wanted) {
        return QStringLiteral("%1 (\"%2\") is aligned %3, not to its reading start")
            .arg(text->objectName(), text->property("text").toString())
            .arg(alignment.toInt());
    }
    return {};
}

} // namespace e2e
