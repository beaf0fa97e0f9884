// SPDX-License-Identifier: MIT
#include "value_constants.h"

// Holds the category and language lists and the cost and picture of each category. The two lists
// are built on the first call and returned by reference to statics, so callers may keep the
// reference but all share one list. getCategoryData builds a new value on every call.
const QList<CategoryEnum> &ValueConstants::categoryMission()
{
    static const QList<CategoryEnum> list = [] {
        QList<CategoryEnum> out;
        // Taken from the enum itself, so a category added there shows up in this list without a
        // change here.
        for (const CategoryEnum &c : CategoryEnum::values())
            if (c != CategoryEnum::unknownDefaultOpenApi)
                out.append(c);
        return out;
    }();
    return list;
}

const QList<PreferedLanguageItem> &ValueConstants::preferedLanguageEnum()
{
    // Written out by hand, unlike the categories: a new language is offered only once it is added
    // here.
    static const QList<PreferedLanguageItem> list{PreferedLanguageItem::en, PreferedLanguageItem::ar,
                                                  PreferedLanguageItem::fr, PreferedLanguageItem::am,
                                                  PreferedLanguageItem::dz};
    return list;
}

CategoryInfo ValueConstants::getCategoryData(CategoryEnum category)
{
    // Puts the shared folder in front of the file name: info(3, "plumber.png") gives 3 coins and
    // "content/services/plumber.png".
    const auto info = [](int coins, const char *file) {
        return CategoryInfo{coins, QStringLiteral("content/services/") + QString::fromLatin1(file)};
    };
    switch (category.value()) {
    case CategoryEnum::transportDelivery:
        return info(2, "transport.png");
    case CategoryEnum::cleaning:
        return info(2, "home-cleaning.png");
    case CategoryEnum::plumbing:
        return info(3, "plumber.png");
    case CategoryEnum::electrical:
        return info(3, "electrical.png");
    case CategoryEnum::carpentryFurnitureAssembly:
        return info(3, "carpentry.png");
    case CategoryEnum::paintingDecoration:
        return info(2, "painting-decoration.png");
    case CategoryEnum::airConditionningHeating:
        return info(4, "air-conditionning-heating.png");
    case CategoryEnum::applianceRepair:
        return info(3, "appliance-repair.png");
    case CategoryEnum::locksmith:
        return info(4, "locksmith.png");
    case CategoryEnum::alluminumPvcWindows:
        return info(4, "alluminum_pvc_windows.png");
    case CategoryEnum::gasInstallationRepair:
        return info(5, "gas_Iinstallation_repair.png");
    case CategoryEnum::handyman:
        return info(2, "handyman.png");
    case CategoryEnum::masonry:
        return info(3, "masonry.png");
    case CategoryEnum::moving:
        return info(3, "moving.png");
    case CategoryEnum::tileInstallation:
        return info(3, "tile_installation.png");
    // A new category without its own case lands here without any error, so add its row together
    // with the enum value.
    default:
        return info(5, "other.png");
    }
}
