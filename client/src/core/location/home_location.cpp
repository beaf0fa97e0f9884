// SPDX-License-Identifier: MIT
#include "core/location/home_location.h"

#include "map/location_service_impl.h"
#include "services/locator/locator.h"

LocationService *HomeLocation::service()
{
    if (auto registered = Locator::instance().find<LocationService>())
        return registered.get();
    static LocationServiceImpl *fallback = new LocationServiceImpl();
    return fallback;
}
