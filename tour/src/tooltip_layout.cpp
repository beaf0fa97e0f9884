// SPDX-License-Identifier: MIT
#include "tooltip_layout.h"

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

TooltipPlacement TooltipLayout::place(const QSizeF &screen, const QRectF &t, TooltipPosition::Value position)
{
    TooltipPlacement p;
    const double W = screen.width();
    const double H = screen.height();
    if (W <= 0 || H <= 0) {
        p.topLeft = QPointF(0, 0);
        p.arrow = ArrowDirection::Up;
        p.arrowPos = QPointF(0, -arrowSize);
        return p;
    }
    const QPointF c = t.center();
    const double halfW = cardWidth / 2;
    const double halfH = assumedCardHeight / 2;
    const double above = assumedCardHeight + gap; // 196
    const double beside = cardWidth + gap; // 296

    auto bottom = [&] { return std::pair{QPointF(c.x() - halfW, t.bottom() + gap), ArrowDirection::Up}; };
    auto top = [&] { return std::pair{QPointF(c.x() - halfW, t.top() - above), ArrowDirection::Down}; };
    auto left = [&] { return std::pair{QPointF(t.left() - beside, c.y() - halfH), ArrowDirection::Right}; };
    auto right = [&] { return std::pair{QPointF(t.right() + gap, c.y() - halfH), ArrowDirection::Left}; };

    std::pair<QPointF, ArrowDirection::Value> chosen;
    switch (position) {
    case TooltipPosition::Top:
        chosen = top();
        break;
    case TooltipPosition::Bottom:
        chosen = bottom();
        break;
    case TooltipPosition::Left:
        chosen = left();
        break;
    case TooltipPosition::Right:
        chosen = right();
        break;
    case TooltipPosition::Auto:
        if (H - t.bottom() >= above)
            chosen = bottom();
        else if (t.top() >= above)
            chosen = top();
        else if (W - t.right() >= beside)
            chosen = right();
        else
            chosen = left();
        break;
    }
    p.topLeft = QPointF(clampLow(chosen.first.x(), margin, W - cardWidth - margin),
                        clampLow(chosen.first.y(), margin, H - assumedCardHeight - margin));
    p.arrow = chosen.second;

    const double half = arrowSize / 2;
    const double alongX = clampLow(c.x() - p.topLeft.x(), 20, 260) - half;
    const double alongY = clampLow(c.y() - p.topLeft.y(), 30, 150) - half;
    switch (p.arrow) {
    case ArrowDirection::Up:
        p.arrowPos = QPointF(alongX, -arrowSize);
        break;
    case ArrowDirection::Down:
        p.arrowPos = QPointF(alongX, assumedCardHeight);
        break;
    case ArrowDirection::Left:
        p.arrowPos = QPointF(-arrowSize, alongY);
        break;
    case ArrowDirection::Right:
        p.arrowPos = QPointF(cardWidth, alongY);
        break;
    }
    return p;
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

QVariantMap TooltipLayout::placement(double screenWidth, double screenHeight, const QRectF &target, int position) const
{
    const auto p = place(QSizeF(screenWidth, screenHeight), target, TooltipPosition::Value(position));
    return {{QStringLiteral("x"), p.topLeft.x()},
            {QStringLiteral("y"), p.topLeft.y()},
            {QStringLiteral("arrow"), int(p.arrow)},
            {QStringLiteral("arrowX"), p.arrowPos.x()},
            {QStringLiteral("arrowY"), p.arrowPos.y()}};
}
