// SPDX-License-Identifier: MIT
#pragma once

#include "category_info.h"
#include "model/common.h"
#include "model/geolocation.h"

#include <QList>

// Lookup data shared by the mission screens, the home map and the profile.
class ValueConstants {
public:
    // Every category in declared order, without the fallback for unknown wire values (16).
    static const QList<CategoryEnum> &categoryMission();
    // en, ar, fr, am, dz: without none and without the fallback.
    static const QList<PreferedLanguageItem> &preferedLanguageEnum();
    // Any category without its own row (other, the fallback) costs 5 and shows "other.png".
    static CategoryInfo getCategoryData(CategoryEnum category);
};
