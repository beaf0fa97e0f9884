// SPDX-License-Identifier: MIT
#pragma once

#include "core/missions/display_pin.h"
#include "map/map_marker.h"
#include "model/pin.h"

#include <QColor>
#include <QList>
#include <QString>

// The home map's five pin types, in filter order. One colour, icon and label each, shared
// by the markers and the filters.
enum class HomePinType { mission, public_, historic, event, store };

struct HomePinStyle {
    HomePinType type = HomePinType::mission;
    QString name; // "mission", "public", ...
    QColor color; // the theme's pin colour (ThemeColours)
    QString icon; // "build", "public", "history", "event", "store"
    QString labelKey; // "pin_type_" + name
    QString outline; // the icon's SVG path data in a 24 by 24 box, drawn on the markers

    bool operator==(const HomePinStyle &) const = default;
};

// How a marker is drawn.
enum class HomeMarkerKind { AnimatedMission, StaticPin };

class HomePinStyles {
public:
    static const QList<HomePinType> &allTypes();
    static const HomePinStyle &style(HomePinType type);
    // A pin's own type; any other value (missions carry the fallback) is a mission.
    static HomePinType typeFor(PinTypeEnum pinType);
    static const HomePinStyle &styleFor(PinTypeEnum pinType) { return style(typeFor(pinType)); }
    // The back end's pin type of a filter type; none for `mission`.
    static std::optional<PinTypeEnum> pinTypeOf(HomePinType type);
    // Desktop and mobile draw missions as the animated pin; the tablet draws every item,
    // missions included, as a still pin in its style.
    static HomeMarkerKind markerKind(bool isMission, bool tablet);
    // A map item's marker: at its place, in its type's colour with its icon, a mission as the
    // pulsing pin (markerKind says where it pulses). Its key tells a mission from a pin of the
    // same id.
    static MapMarker marker(const DisplayPin &pin);
};
