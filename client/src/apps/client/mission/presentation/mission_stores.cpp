// SPDX-License-Identifier: MIT
#include "mission_stores.h"

#include "core/scope/user_scope.h"

MissionStores::MissionStores(QObject *parent) : QObject(parent)
{
    connect(&ScopeHolder::instance(), &ScopeHolder::scopeChanged, this, &MissionStores::storesChanged);
}

OpenMissionStore *MissionStores::openMission() const
{
    return ScopeHolder::current<OpenMissionStore>();
}

MissionDraftStore *MissionStores::draft() const
{
    return ScopeHolder::current<MissionDraftStore>();
}

MissionActionsStore *MissionStores::actions() const
{
    return ScopeHolder::current<MissionActionsStore>();
}

MyMissionsStore *MissionStores::myMissions() const
{
    return ScopeHolder::current<MyMissionsStore>();
}
