// SPDX-License-Identifier: MIT
#pragma once

#include "tour_enums.h"

#include <QColor>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct TooltipPlacement {
    QPointF topLeft;
    ArrowDirection::Value arrow = ArrowDirection::Up;
    // Top-left of the 12×12 arrow box, relative to the card's top-left.
    QPointF arrowPos;
};

enum class TourKeyAction { Ignore, Skip, Next, Previous, Consume };

// Geometry, colours and texts of the tour's card, spotlight and progress.
class TooltipLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static constexpr double cardWidth = 280;
    static constexpr double assumedCardHeight = 180;
    static constexpr double gap = 16;
    static constexpr double margin = 20;
    static constexpr double arrowSize = 12;

    static TooltipPlacement place(const QSizeF &screen, const QRectF &target, TooltipPosition::Value position);
    // place(), unless that card (`cardHeight` high) would cover the target or one of `keepClear`
    // (controls the user must still see, such as the map's search bar). Then the first card
    // that covers none of them: each side in turn (the step's own first, then below, above,
    // right, left), on each side at its own place, then slid along the target's edge past what
    // it covers as far as its arrow still meets the target's centre, then moved away from the
    // target past what it covers. A target no card can miss is covered by the first card that
    // misses `keepClear`; failing that, place() stands. With `Auto`, every side's own and slid
    // places come before any card moved away from the target.
    static TooltipPlacement placeClear(const QSizeF &screen, const QRectF &target, TooltipPosition::Value position,
                                       const QList<QRectF> &keepClear, double cardHeight);
    static QRectF highlightRect(const QRectF &target, double padding);
    static QPainterPath highlightPath(const QRectF &highlight, HighlightShape::Value shape, double borderRadius);
    static TourKeyAction keyAction(int key, bool isFirstStep);

    static double relativeLuminance(const QColor &c);
    // Near-black (alpha 221) on light colours, white on dark ones.
    static QColor contrastingTextColor(const QColor &c);
    // The opposite choice: the main button's label on a contrasting fill.
    static QColor buttonTextColor(const QColor &c);
    static QColor cardColor(bool darkTheme);
    static QString progressText(ProgressIndicatorStyle::Value style, int currentStep, int totalSteps);

    // For QML: {x, y, arrow, arrowX, arrowY}, by placeClear() (`keepClear`: a list of rects).
    Q_INVOKABLE QVariantMap placement(double screenWidth, double screenHeight, const QRectF &target, int position,
                                      const QVariantList &keepClear, double cardHeight) const;
    Q_INVOKABLE QColor textColorOn(const QColor &c) const { return contrastingTextColor(c); }
    Q_INVOKABLE QColor buttonLabelColorOn(const QColor &c) const { return buttonTextColor(c); }
    Q_INVOKABLE QColor cardColorFor(bool darkTheme) const { return cardColor(darkTheme); }
    Q_INVOKABLE QString progress(int style, int currentStep, int totalSteps) const
    {
        return progressText(ProgressIndicatorStyle::Value(style), currentStep, totalSteps);
    }
};
