// SPDX-License-Identifier: MIT
#include "home_pin_style.h"

#include <array>

namespace {

// clang-format off
const std::array<HomePinStyle, 5> &pinStyleTable()
{
    static const std::array<HomePinStyle, 5> table{{
        {HomePinType::mission,  QStringLiteral("mission"),  QColor::fromRgba(0xFFF44336), QStringLiteral("build"),   QStringLiteral("pin_type_mission")},
        {HomePinType::public_,  QStringLiteral("public"),   QColor::fromRgba(0xFF4CAF50), QStringLiteral("public"),  QStringLiteral("pin_type_public")},
        {HomePinType::historic, QStringLiteral("historic"), QColor::fromRgba(0xFFFF9800), QStringLiteral("history"), QStringLiteral("pin_type_historic")},
        {HomePinType::event,    QStringLiteral("event"),    QColor::fromRgba(0xFFFFEB3B), QStringLiteral("event"),   QStringLiteral("pin_type_event")},
        {HomePinType::store,    QStringLiteral("store"),    QColor::fromRgba(0xFF795548), QStringLiteral("store"),   QStringLiteral("pin_type_store")},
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
    return isMission && !tablet ? HomeMarkerKind::AnimatedMission : HomeMarkerKind::StaticPin;
}
