// SPDX-License-Identifier: MIT
#pragma once

#include "app/scope_root.h"
#include "apps/client/mission/application/mission_store_set.h"

// The mission stores of the current scope, as the composition root hands them to a view model.
inline MissionStoreSet currentMissionStores()
{
    return MissionStoreSet{ScopeRoot::current<OpenMissionStore>(), ScopeRoot::current<MissionDraftStore>(),
                           ScopeRoot::current<MissionActionsStore>(), ScopeRoot::current<MyMissionsStore>()};
}
