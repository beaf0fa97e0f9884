// SPDX-License-Identifier: MIT
#pragma once

#include "home_pin_style.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// What a home map load asks for, from the selected pin types.
struct HomeFetchPlan {
    bool missions = false;
    bool pins = false;

    bool operator==(const HomeFetchPlan &) const = default;

    static HomeFetchPlan forTypes(const QList<HomePinType> &types);
};

// The Apply rules of the filter popups; each runs before the reload.
class HomeFilterRules {
public:
    // A filter whose selection is not the whole default one narrows the map: its button carries
    // a mark. Order and repeats do not count.
    static bool narrowed(const QList<int> &selected, const QList<int> &whole);
    // Desktop and tablet category popups apply only a non-empty selection.
    static bool categoryApplyEnabled(int selectedCategories) { return selectedCategories > 0; }
    // Category popup (desktop, tablet): the types with `mission` added when it is missing.
    static std::optional<QList<HomePinType>> categoryApplyTypes(const QList<HomePinType> &types);
    // Mobile sheet: as above, but only while some category is selected.
    static std::optional<QList<HomePinType>> mobileApplyTypes(const QList<HomePinType> &types, int selectedCategories);

    // Where the pin-type popup's panel of `width` stands (its top-left corner), from its anchor's
    // box and the window. Mirrored, the panel stands as far from the anchor's right edge towards
    // the window's start, so that its arrow still points back at the anchor.
    static QPointF pinTypePopupOrigin(QRectF anchor, QSizeF window, qreal width, bool mirrored);
    // Where the category popup's panel stands, from its anchor's box and the window.
    static QPointF categoryPopupOrigin(QRectF anchor, QSizeF window);
};
