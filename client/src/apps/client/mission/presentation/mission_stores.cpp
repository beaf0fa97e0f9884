// SPDX-License-Identifier: MIT
#include "mission_stores.h"

MissionStores::MissionStores(QObject *parent)
    : QObject(parent), m_scope(this, {.changed = {}, .replaced = [this] { emit storesChanged(); }})
{
}

OpenMissionStore *MissionStores::openMission() const
{
    return m_scope ? m_scope->find<OpenMissionStore>() : nullptr;
}

MissionDraftStore *MissionStores::draft() const
{
    return m_scope ? m_scope->find<MissionDraftStore>() : nullptr;
}

MissionActionsStore *MissionStores::actions() const
{
    return m_scope ? m_scope->find<MissionActionsStore>() : nullptr;
}

MyMissionsStore *MissionStores::myMissions() const
{
    return m_scope ? m_scope->find<MyMissionsStore>() : nullptr;
}
