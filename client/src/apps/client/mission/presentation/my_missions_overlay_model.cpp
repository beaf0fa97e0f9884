// SPDX-License-Identifier: MIT
#include "my_missions_overlay_model.h"

#include "apps/client/mission/application/open_mission_store.h"

// Gives QML the id of the open mission and a way to close it, both through m_open. Whatever the
// scoped store reports goes on as changed; without a store the id is empty and closing does
// nothing.
MyMissionsOverlayModel::MyMissionsOverlayModel(QObject *parent)
    : QObject(parent), m_open(this, [this] { emit changed(); })
{
}

MyMissionsOverlayModel::MyMissionsOverlayModel(OpenMissionStore *store, QObject *parent)
    : QObject(parent), m_open(this, {.changed = [this] { emit changed(); }}, store)
{
}

QString MyMissionsOverlayModel::openMissionId() const
{
    return m_open ? m_open->openMissionId() : QString();
}

void MyMissionsOverlayModel::closeOpenMission()
{
    if (m_open)
        m_open->closeOpenMission();
}
