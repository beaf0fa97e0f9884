// SPDX-License-Identifier: MIT
#include "open_mission_source.h"

#include "services/locator/locator.h"

// Looks the source up at each call, so nothing is cached here.
OpenMissionSource *OpenMissionSource::instance()
{
    return Locator::instance().find<OpenMissionSource>().get();
}
