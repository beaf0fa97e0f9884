// SPDX-License-Identifier: MIT
#include "location_permission.h"

namespace LocationPermissions {

// Converts permissions to and from integers by plain casts, so the enum's numbers must stay as
// stored; an absent permission counts as not granted.
std::optional<LocationPermission> fromStored(std::optional<int> stored)
{
    if (!stored || *stored < 0 || *stored > 4)
        return std::nullopt;
    return LocationPermission(*stored);
}

int toStored(LocationPermission p)
{
    return int(p);
}

bool isGranted(std::optional<LocationPermission> p)
{
    return p == LocationPermission::Always || p == LocationPermission::WhileInUse;
}

} // namespace LocationPermissions
