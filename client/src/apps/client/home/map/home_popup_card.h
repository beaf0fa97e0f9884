// SPDX-License-Identifier: MIT
#pragma once

#include "components/responsive_layout.h"
#include "components/tone.h"
#include "model/date.h"
#include "model/date_time.h"
#include "model/geolocation.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// What a marker's card is given.
struct HomePopupCardInput {
    ResponsiveLayout::Variant layout = ResponsiveLayout::Desktop;
    bool isMission = true;
    bool signedIn = false;
    QString id;
    QString title;
    std::optional<QString> description;
    QString firstFileId; // empty: no file
    std::optional<DateTime> createdDate;
    std::optional<Date> pinDate;
    CategoryEnum category = CategoryEnum::other;
};

// Everything the card draws and where it leads; QML only lays it out.
struct HomePopupCard {
    enum class Picture { Photo, Asset, Icon };

    Picture picture = Picture::Asset;
    QString photoPath; // relative back-end path of the first file
    bool photoCrop = true; // crop to fill, else shown whole
    QString assetPath; // "content/..." asset
    int assetSize = 0;
    QString iconName; // mobile: "public" or "build", each in its own colour (HomeCardImage.qml)
    QString title;
    QString dateText; // empty: no date line
    QString description; // empty with noDescription: the "no_description" text
    bool noDescription = false;
    bool blurred = false;
    bool hasButton = true; // mobile cards are tapped as a whole
    QString buttonLabelKey;
    Tone buttonTone = Tone::Neutral; // the mission's accent, the pin's success
    bool overlayLabel = false; // mobile signed out: "log_in_to_see_more_details" over the blur
    // The action of the button (or of the mobile card).
    bool closePopupsFirst = false;
    QString routeName; // by name with routeParameters, or by location when empty
    QVariantMap routeParameters;
    QString location;

    static HomePopupCard build(const HomePopupCardInput &input);
    // "mission/<id>/attachement/<file>/download" or "pin/..."; each id one encoded segment.
    static QString photoPathFor(bool isMission, const QString &id, const QString &fileId);
};
