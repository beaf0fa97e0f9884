// SPDX-License-Identifier: MIT
#include "tooltip_layout.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// Unlike std::clamp this stays defined when the range is empty (a screen
// narrower than 320 or lower than 220): the lower bound wins, so the card's
// leading edge stays on screen.
double clampLow(double v, double lo, double hi)
{
    return std::max(lo, std::min(v, hi));
}

double channel(double c)
{
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

namespace {

using Side = TooltipPosition::Value;

// The side the automatic position takes: the first with room for the card.
Side autoSide(const QSizeF &screen, const QRectF &t)
{
    const double above = TooltipLayout::assumedCardHeight + TooltipLayout::gap;
    const double beside = TooltipLayout::cardWidth + TooltipLayout::gap;
    if (screen.height() - t.bottom() >= above)
        return TooltipPosition::Bottom;
    if (t.top() >= above)
        return TooltipPosition::Top;
    if (screen.width() - t.right() >= beside)
        return TooltipPosition::Right;
    return TooltipPosition::Left;
}

// The card's top-left on `side` of the target, kept inside the screen's margins.
QPointF besideTarget(const QSizeF &screen, const QRectF &t, Side side)
{
    const QPointF c = t.center();
    const double halfW = TooltipLayout::cardWidth / 2;
    const double halfH = TooltipLayout::assumedCardHeight / 2;
    QPointF at;
    switch (side) {
    case TooltipPosition::Top:
        at = QPointF(c.x() - halfW, t.top() - TooltipLayout::assumedCardHeight - TooltipLayout::gap);
        break;
    case TooltipPosition::Left:
        at = QPointF(t.left() - TooltipLayout::cardWidth - TooltipLayout::gap, c.y() - halfH);
        break;
    case TooltipPosition::Right:
        at = QPointF(t.right() + TooltipLayout::gap, c.y() - halfH);
        break;
    case TooltipPosition::Bottom:
    case TooltipPosition::Auto:
        at = QPointF(c.x() - halfW, t.bottom() + TooltipLayout::gap);
        break;
    }
    const double m = TooltipLayout::margin;
    return QPointF(clampLow(at.x(), m, screen.width() - TooltipLayout::cardWidth - m),
                   clampLow(at.y(), m, screen.height() - TooltipLayout::assumedCardHeight - m));
}

ArrowDirection::Value arrowFor(Side side)
{
    switch (side) {
    case TooltipPosition::Top:
        return ArrowDirection::Down;
    case TooltipPosition::Left:
        return ArrowDirection::Right;
    case TooltipPosition::Right:
        return ArrowDirection::Left;
    default:
        return ArrowDirection::Up;
    }
}

// The arrow on the card's edge that faces the target, lined up with its centre as far as the
// card allows.
TooltipPlacement withArrow(const QRectF &t, QPointF topLeft, Side side)
{
    TooltipPlacement p;
    p.topLeft = topLeft;
    p.arrow = arrowFor(side);
    const QPointF c = t.center();
    const double size = TooltipLayout::arrowSize;
    const double alongX = clampLow(c.x() - topLeft.x(), 20, 260) - size / 2;
    const double alongY = clampLow(c.y() - topLeft.y(), 30, 150) - size / 2;
    switch (p.arrow) {
    case ArrowDirection::Up:
        p.arrowPos = QPointF(alongX, -size);
        break;
    case ArrowDirection::Down:
        p.arrowPos = QPointF(alongX, TooltipLayout::assumedCardHeight);
        break;
    case ArrowDirection::Left:
        p.arrowPos = QPointF(-size, alongY);
        break;
    case ArrowDirection::Right:
        p.arrowPos = QPointF(TooltipLayout::cardWidth, alongY);
        break;
    }
    return p;
}

// The card's places on one side: its own; then slid along the target's edge to just past each
// obstacle, as far as the arrow still meets the target's centre (20 … 260 from the card's left,
// 30 … 150 from its top); then moved away from the target to just past each obstacle. Nearest
// first in each group, all inside the screen's margins.
QList<QPointF> placesOnSide(const QSizeF &screen, const QRectF &t, Side side, const QList<QRectF> &obstacles,
                            double cardHeight, bool withMoved)
{
    const QPointF base = besideTarget(screen, t, side);
    const QPointF c = t.center();
    const double m = TooltipLayout::margin;
    const double g = TooltipLayout::gap;
    const double w = TooltipLayout::cardWidth;
    const double maxLeft = screen.width() - w - m;
    const double maxTop = screen.height() - TooltipLayout::assumedCardHeight - m;
    QList<QPointF> slid;
    QList<QPointF> moved;
    for (const QRectF &o : obstacles) {
        switch (side) {
        case TooltipPosition::Top:
        case TooltipPosition::Bottom:
        case TooltipPosition::Auto:
            for (const double x : {o.right() + g, o.left() - g - w}) {
                if (x >= std::max(m, c.x() - 260) && x <= std::min(maxLeft, c.x() - 20))
                    slid << QPointF(x, base.y());
            }
            if (side == TooltipPosition::Top && o.top() - g - cardHeight < base.y() && o.top() - g - cardHeight >= m)
                moved << QPointF(base.x(), o.top() - g - cardHeight);
            if (side != TooltipPosition::Top && o.bottom() + g > base.y() && o.bottom() + g <= maxTop)
                moved << QPointF(base.x(), o.bottom() + g);
            break;
        case TooltipPosition::Left:
        case TooltipPosition::Right:
            for (const double y : {o.bottom() + g, o.top() - g - cardHeight}) {
                if (y >= std::max(m, c.y() - 150) && y <= std::min(maxTop, c.y() - 30))
                    slid << QPointF(base.x(), y);
            }
            if (side == TooltipPosition::Left && o.left() - g - w < base.x() && o.left() - g - w >= m)
                moved << QPointF(o.left() - g - w, base.y());
            if (side == TooltipPosition::Right && o.right() + g > base.x() && o.right() + g <= maxLeft)
                moved << QPointF(o.right() + g, base.y());
            break;
        }
    }
    const auto nearest
        = [&base](const QPointF &a, const QPointF &b) { return QLineF(base, a).length() < QLineF(base, b).length(); };
    std::stable_sort(slid.begin(), slid.end(), nearest);
    std::stable_sort(moved.begin(), moved.end(), nearest);
    return withMoved ? QList<QPointF>{base} + slid + moved : QList<QPointF>{base} + slid;
}

} // namespace

TooltipPlacement TooltipLayout::place(const QSizeF &screen, const QRectF &t, TooltipPosition::Value position)
{
    if (screen.width() <= 0 || screen.height() <= 0) {
        TooltipPlacement p;
        p.arrowPos = QPointF(0, -arrowSize);
        return p;
    }
    const Side side = position == TooltipPosition::Auto ? autoSide(screen, t) : position;
    return withArrow(t, besideTarget(screen, t, side), side);
}

TooltipPlacement TooltipLayout::placeClear(const QSizeF &screen, const QRectF &t, TooltipPosition::Value position,
                                           const QList<QRectF> &keepClear, double cardHeight)
{
    const TooltipPlacement preferred = place(screen, t, position);
    if (screen.width() <= 0 || screen.height() <= 0)
        return preferred;
    const double h = cardHeight > 0 ? cardHeight : assumedCardHeight;
    QList<QRectF> obstacles{t};
    for (const QRectF &r : keepClear) {
        if (!r.isEmpty())
            obstacles << r;
    }
    const auto coversAny = [h](const QPointF &topLeft, const QList<QRectF> &rects) {
        const QRectF card(topLeft, QSizeF(cardWidth, h));
        return std::any_of(rects.cbegin(), rects.cend(), [&card](const QRectF &o) { return o.intersects(card); });
    };

    const Side first = position == TooltipPosition::Auto ? autoSide(screen, t) : position;
    QList<Side> sides{first};
    for (const Side s :
         {TooltipPosition::Bottom, TooltipPosition::Top, TooltipPosition::Right, TooltipPosition::Left}) {
        if (s != first)
            sides << s;
    }
    // A target too large for any card beside it (the whole map) is covered anyway: then the
    // controls to keep clear still are.
    const QList<QRectF> others = obstacles.mid(1);
    // A step placed by itself first tries every side next to its target (`withMoved` false),
    // so that a bar item above the search bar gets its card beside it rather than below the
    // bar, far from it; a step that names its side keeps to it, moved away if it must.
    const QList<bool> rounds = position == TooltipPosition::Auto ? QList<bool>{false, true} : QList<bool>{true};
    for (const QList<QRectF> &mustMiss : {obstacles, others}) {
        if (mustMiss.isEmpty())
            break;
        for (const bool withMoved : rounds) {
            for (const Side side : sides) {
                for (const QPointF &at : placesOnSide(screen, t, side, obstacles, h, withMoved)) {
                    if (!coversAny(at, mustMiss))
                        return withArrow(t, at, side);
                }
            }
        }
    }
    return preferred;
}

QRectF TooltipLayout::highlightRect(const QRectF &target, double padding)
{
    return target.adjusted(-padding, -padding, padding, padding);
}

QPainterPath TooltipLayout::highlightPath(const QRectF &r, HighlightShape::Value shape, double borderRadius)
{
    QPainterPath path;
    switch (shape) {
    case HighlightShape::Rounded:
        path.addRoundedRect(r, borderRadius, borderRadius);
        break;
    case HighlightShape::Circle: {
        const double radius = std::max(r.width(), r.height()) / 2;
        path.addEllipse(r.center(), radius, radius);
        break;
    }
    case HighlightShape::Pill:
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        break;
    case HighlightShape::Rectangle:
        path.addRect(r);
        break;
    }
    return path;
}

TourKeyAction TooltipLayout::keyAction(int key, bool isFirstStep)
{
    switch (key) {
    case Qt::Key_Escape:
        return TourKeyAction::Skip;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return TourKeyAction::Next;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return isFirstStep ? TourKeyAction::Consume : TourKeyAction::Previous;
    default:
        return TourKeyAction::Ignore;
    }
}

double TooltipLayout::relativeLuminance(const QColor &c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QColor TooltipLayout::contrastingTextColor(const QColor &c)
{
    return relativeLuminance(c) > 0.5 ? QColor(0, 0, 0, 221) : QColor(Qt::white);
}

QColor TooltipLayout::buttonTextColor(const QColor &c)
{
    return relativeLuminance(c) > 0.5 ? QColor(Qt::white) : QColor(0, 0, 0, 221);
}

QColor TooltipLayout::cardColor(bool darkTheme)
{
    return darkTheme ? QColor(0xFF303030u) : QColor(Qt::white);
}

QString TooltipLayout::progressText(ProgressIndicatorStyle::Value style, int currentStep, int totalSteps)
{
    switch (style) {
    case ProgressIndicatorStyle::Text:
        return QStringLiteral("Step %1 of %2").arg(currentStep + 1).arg(totalSteps);
    case ProgressIndicatorStyle::Fraction:
        return QStringLiteral("%1/%2").arg(currentStep + 1).arg(totalSteps);
    default:
        return {};
    }
}

QVariantMap TooltipLayout::placement(double screenWidth, double screenHeight, const QRectF &target, int position,
                                     const QVariantList &keepClear, double cardHeight) const
{
    QList<QRectF> clear;
    for (const QVariant &r : keepClear)
        clear << r.toRectF();
    const auto p
        = placeClear(QSizeF(screenWidth, screenHeight), target, TooltipPosition::Value(position), clear, cardHeight);
    return {{QStringLiteral("x"), p.topLeft.x()},
            {QStringLiteral("y"), p.topLeft.y()},
            {QStringLiteral("arrow"), int(p.arrow)},
            {QStringLiteral("arrowX"), p.arrowPos.x()},
            {QStringLiteral("arrowY"), p.arrowPos.y()}};
}
