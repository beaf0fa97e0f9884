// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"

#include <QColor>
#include <QString>

// One marker of a map's marker layer, as its owner's store hands it over: where it stands, how
// it is drawn, and what a tap on it needs.
struct MapMarker {
    GeoPoint position;
    QRgb color = 0xFFFF0000;
    // SVG path data in a 24 by 24 box, filled even-odd; empty draws the location pin.
    QString icon;
    // The pulsing mission pin rather than the still pin.
    bool animated = false;
    // The item the marker stands for, unique in its list: an open popup follows it across
    // reloads. Empty: the popup keeps to the marker's index.
    QString key;

    friend bool operator==(const MapMarker &, const MapMarker &) = default;

    // The location pin's outline, for a marker without an icon of its own.
    static const QString &locationPinIcon();
};
