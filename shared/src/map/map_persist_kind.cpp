// SPDX-License-Identifier: MIT
#include "map_persist_kind.h"

#include <QMetaEnum>

namespace MapPersistKinds {

// Looks the enumerator's name up in Qt's meta-object data: value 2 gives "MapPersistKind.gps".
QString kindText(MapPersistKind kind)
{
    return QStringLiteral("MapPersistKind.")
        + QLatin1String(QMetaEnum::fromType<MapPersistKind>().valueToKey(int(kind)));
}

} // namespace MapPersistKinds
