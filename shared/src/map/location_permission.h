// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The five permission states, in the order in which they are stored ("location_permission").
namespace LocationPermissions {
Q_NAMESPACE
QML_NAMED_ELEMENT(LocationPermission)

enum class LocationPermission {
    Denied = 0,
    DeniedForever = 1,
    WhileInUse = 2,
    Always = 3,
    UnableToDetermine = 4,
};
Q_ENUM_NS(LocationPermission)

// A stored integer outside 0..4 is treated as nothing stored.
std::optional<LocationPermission> fromStored(std::optional<int> stored);
int toStored(LocationPermission p);
// The current-location layer is drawn and the location button is blue only for these.
bool isGranted(std::optional<LocationPermission> p);

} // namespace LocationPermissions

using LocationPermissions::LocationPermission;
