// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Why a viewport is reported to the mobile map's owner.
namespace MapPersistKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(MapPersistKind)

enum class MapPersistKind { mapInteraction = 0, search = 1, gps = 2 };
Q_ENUM_NS(MapPersistKind)

// "MapPersistKind.mapInteraction" etc.
QString kindText(MapPersistKind kind);

} // namespace MapPersistKinds

using MapPersistKinds::MapPersistKind;
