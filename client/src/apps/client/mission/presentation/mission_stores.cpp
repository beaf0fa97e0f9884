// SPDX-License-Identifier: MIT
#include "mission_stores.h"

// Hands QML the four mission stores of the current user scope. Each getter reads its bound
// ScopedStore afresh, and storesChanged goes out when the scope itself is replaced, so one signal
// makes bindings read all four again.
MissionStores::MissionStores(QObject *parent)
    : QObject(parent), m_open(this, ScopedStore<OpenMissionStore>::Follow{}),
      m_draft(this, ScopedStore<MissionDraftStore>::Follow{}),
      m_actions(this, ScopedStore<MissionActionsStore>::Follow{}), m_mine(this, ScopedStore<MyMissionsStore>::Follow{}),
      m_scope(this, {.changed = {}, .replaced = [this] { emit storesChanged(); }})
{
}

OpenMissionStore *MissionStores::openMission() const
{
    return m_open.get();
}

MissionDraftStore *MissionStores::draft() const
{
    return m_draft.get();
}

MissionActionsStore *MissionStores::actions() const
{
    return m_actions.get();
}

MyMissionsStore *MissionStores::myMissions() const
{
    return m_mine.get();
}
