// SPDX-License-Identifier: MIT
#include "mission_stores.h"

#include "apps/client/mission/application/mission_provider.h"
#include "core/scope/user_scope.h"

MissionStores::MissionStores(QObject *parent) : QObject(parent)
{
    connect(&ScopeHolder::instance(), &ScopeHolder::scopeChanged, this, &MissionStores::storesChanged);
}

MissionProvider *MissionStores::missions() const
{
    return ScopeHolder::current<MissionProvider>();
}
