// SPDX-License-Identifier: MIT
#include "core/location/home_location.h"

#include "helpers/application_end.h"
#include "map/location_service_impl.h"
#include "services/locator/locator.h"

#include <QPointer>

// Asks the locator on every call, so a service registered later takes over from the fallback,
// which is made only when first needed.
LocationService *HomeLocation::service()
{
    if (auto registered = Locator::instance().find<LocationService>())
        return registered.get();
    // Turns null if the instance is deleted, so no dangling pointer is returned.
    static QPointer<LocationServiceImpl> fallback;
    if (!fallback)
        fallback = ApplicationEnd::owned(new LocationServiceImpl());
    return fallback;
}
