// SPDX-License-Identifier: MIT
#include "home_pin_style.h"

#include "components/theme_colours.h"

#include <array>

namespace {

// The icons' outlines are the ones the filters draw by name (HomeIcons.js).
// clang-format off
const std::array<HomePinStyle, 5> &pinStyleTable()
{
    // The rows stand in the order of the HomePinType enumerators, since style() picks a row by the
    // enumerator's value. Swapping two rows would give both types the wrong look. The table is
    // built on the first call and then lives on, so the references style() hands out stay valid.
    static const std::array<HomePinStyle, 5> table{{
        {HomePinType::mission,  QStringLiteral("mission"),  QColor::fromRgba(themecolours::pinMission), QStringLiteral("build"),   QStringLiteral("pin_type_mission"),
         QStringLiteral("M14.5 2.5a5 5 0 0 0-4.7 6.6L2.8 16.1a1.9 1.9 0 0 0 0 2.7l2.4 2.4a1.9 1.9 0 0 0 2.7 0l7-7A5 5 0 0 0 21.5 9.5l-3 3-3.5-.5-.5-3.5 3-3a5 5 0 0 0-3-3z")},
        {HomePinType::public_,  QStringLiteral("public"),   QColor::fromRgba(themecolours::pinPublic), QStringLiteral("public"),  QStringLiteral("pin_type_public"),
         QStringLiteral("M12 2a10 10 0 1 0 0 20a10 10 0 1 0 0-20zM12 4a8 8 0 1 0 0 16a8 8 0 1 0 0-16zM4.5 11h15v2h-15zM12 4.2c-2.2 2-3.4 4.8-3.4 7.8s1.2 5.8 3.4 7.8c2.2-2 3.4-4.8 3.4-7.8S14.2 6.2 12 4.2zM12 7c1 1.4 1.5 3.1 1.5 5s-.5 3.6-1.5 5c-1-1.4-1.5-3.1-1.5-5s.5-3.6 1.5-5z")},
        {HomePinType::historic, QStringLiteral("historic"), QColor::fromRgba(themecolours::pinHistoric), QStringLiteral("history"), QStringLiteral("pin_type_historic"),
         QStringLiteral("M13 3a9 9 0 1 1-8.6 11.6l1.9-.6A7 7 0 1 0 6.3 9H9l-3.5 4L2 9h2.2A9 9 0 0 1 13 3zM12 7h2v4.6l3.2 1.9-1 1.7L12 12.7z")},
        {HomePinType::event,    QStringLiteral("event"),    QColor::fromRgba(themecolours::pinEvent), QStringLiteral("event"),   QStringLiteral("pin_type_event"),
         QStringLiteral("M4 5h16v16H4zM6 10h12v9H6zM7 2h2v4H7zM15 2h2v4h-2zM13 13h4v4h-4z")},
        {HomePinType::store,    QStringLiteral("store"),    QColor::fromRgba(themecolours::pinStore), QStringLiteral("store"),   QStringLiteral("pin_type_store"),
         QStringLiteral("M4 3h16l2 6H2zM4 10h16v11H4zM6 12h5v9H6zM13 12h5v5h-5z")},
    }};
    return table;
}
// clang-format on

} // namespace

const QList<HomePinType> &HomePinStyles::allTypes()
{
    static const QList<HomePinType> types{HomePinType::mission, HomePinType::public_, HomePinType::historic,
                                          HomePinType::event, HomePinType::store};
    return types;
}

const HomePinStyle &HomePinStyles::style(HomePinType type)
{
    // The enumerator's value is the index: event is 3 and finds the fourth row. operator[] checks
    // no bounds, so a new enumerator needs its own row, and the array size raised, before it is
    // looked up.
    return pinStyleTable()[size_t(type)];
}

HomePinType HomePinStyles::typeFor(PinTypeEnum pinType)
{
    switch (pinType.value()) {
    case PinTypeEnum::public_:
        return HomePinType::public_;
    case PinTypeEnum::historic:
        return HomePinType::historic;
    case PinTypeEnum::event:
        return HomePinType::event;
    case PinTypeEnum::store:
        return HomePinType::store;
    default:
        return HomePinType::mission;
    }
}

// Undoes typeFor for the four types that have a case of their own there. The switch has no
// default, so a compiler can warn when an enumerator is added without a case.
std::optional<PinTypeEnum> HomePinStyles::pinTypeOf(HomePinType type)
{
    switch (type) {
    case HomePinType::public_:
        return PinTypeEnum(PinTypeEnum::public_);
    case HomePinType::historic:
        return PinTypeEnum(PinTypeEnum::historic);
    case HomePinType::event:
        return PinTypeEnum(PinTypeEnum::event);
    case HomePinType::store:
        return PinTypeEnum(PinTypeEnum::store);
    case HomePinType::mission:
        break;
    }
    return std::nullopt;
}

HomeMarkerKind HomePinStyles::markerKind(bool isMission, bool tablet)
{
    // A mission on the tablet gives StaticPin, as does every other item on either layout.
    return isMission && !tablet ? HomeMarkerKind::AnimatedMission : HomeMarkerKind::StaticPin;
}

MapMarker HomePinStyles::marker(const DisplayPin &pin)
{
    // myPinType decides, not pinType. A pin whose pinType has no case in typeFor gets the
    // mission's colour and icon, but it is still not animated and its key still begins with
    // "pin:".
    const bool mission = pin.myPinType == MyPinType::mission;
    const HomePinStyle &look = mission ? style(HomePinType::mission) : styleFor(pin.pinType);
    MapMarker m;
    m.position = GeoPoint{pin.geolocation.latitude().toDouble(), pin.geolocation.longitude().toDouble()};
    m.color = look.color.rgba();
    m.icon = look.outline;
    // Set for every mission whatever the layout: the tablet's exception is known only to
    // markerKind.
    m.animated = mission;
    // A mission and a pin that both have the id 7 become "mission:7" and "pin:7".
    m.key = (mission ? QStringLiteral("mission:") : QStringLiteral("pin:")) + pin.id;
    return m;
}
