// SPDX-License-Identifier: MIT
#include "home_filter_rules.h"

#include <QSet>

// Stateless rules behind the map filters: what to load for the selected types, whether a selection
// narrows the map, how Apply changes the types, and where the popups stand. An Apply rule that
// returns nullopt leaves the types as they are.
HomeFetchPlan HomeFetchPlan::forTypes(const QList<HomePinType> &types)
{
    HomeFetchPlan plan;
    for (HomePinType t : types) {
        // Types other than mission share one flag; an empty list leaves both false.
        if (t == HomePinType::mission)
            plan.missions = true;
        else
            plan.pins = true;
    }
    return plan;
}

bool HomeFilterRules::narrowed(const QList<int> &selected, const QList<int> &whole)
{
    // As sets, [1, 2, 2] equals [2, 1], while an empty selection differs from a non-empty whole.
    return QSet<int>(selected.begin(), selected.end()) != QSet<int>(whole.begin(), whole.end());
}

std::optional<QList<HomePinType>> HomeFilterRules::categoryApplyTypes(const QList<HomePinType> &types)
{
    if (types.contains(HomePinType::mission))
        return std::nullopt;
    QList<HomePinType> next = types;
    next.append(HomePinType::mission);
    return next;
}

std::optional<QList<HomePinType>> HomeFilterRules::mobileApplyTypes(const QList<HomePinType> &types,
                                                                    int selectedCategories)
{
    if (selectedCategories <= 0)
        return std::nullopt;
    return categoryApplyTypes(types);
}

QPointF HomeFilterRules::pinTypePopupOrigin(QRectF anchor, QSizeF window, qreal width, bool mirrored)
{
    const qreal gap = 0.06 * window.width();
    // With a window 1000 wide, an anchor from 600 to 640 and a panel of 300, x is 660, or mirrored
    // 640 - 60 - 300 = 280.
    const qreal x = mirrored ? anchor.right() - gap - width : anchor.x() + gap;
    return {x, anchor.y() - 0.21 * window.height()};
}

QPointF HomeFilterRules::categoryPopupOrigin(QRectF anchor, QSizeF window)
{
    // In a 1000 by 800 window, an anchor with right edge 640 and bottom 100 gives (580, 108).
    return {anchor.x() - 0.06 * window.width() + anchor.width(), anchor.bottom() + 0.01 * window.height()};
}
