// SPDX-License-Identifier: MIT
#include "map_marker.h"

// Holds the location pin's outline in one static string, to which callers get a reference.
const QString &MapMarker::locationPinIcon()
{
    static const QString icon = QStringLiteral("M12 2C8.1 2 5 5.1 5 9c0 5.2 7 13 7 13s7-7.8 7-13c0-3.9-3.1-7-7-7zM12 "
                                               "6.5a2.5 2.5 0 1 0 0 5 2.5 2.5 0 1 0 0-5z");
    return icon;
}
