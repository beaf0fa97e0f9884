// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/mission/application/mission_store_set.h"
#include "core/scope/scoped_store.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The current scope's mission stores for QML bindings; follows the scope, so a binding reads
// the next user's stores after a sign-in or sign-out. Null signed out, before the start and
// where the missions feature is not built.
class MissionStores : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(OpenMissionStore *openMission READ openMission NOTIFY storesChanged)
    Q_PROPERTY(MissionDraftStore *draft READ draft NOTIFY storesChanged)
    Q_PROPERTY(MissionActionsStore *actions READ actions NOTIFY storesChanged)
    Q_PROPERTY(MyMissionsStore *myMissions READ myMissions NOTIFY storesChanged)
public:
    explicit MissionStores(QObject *parent = nullptr);

    OpenMissionStore *openMission() const;
    MissionDraftStore *draft() const;
    MissionActionsStore *actions() const;
    MyMissionsStore *myMissions() const;

signals:
    void storesChanged();

private:
    // Bound before the scope announces its change.
    ScopedStore<OpenMissionStore> m_open;
    ScopedStore<MissionDraftStore> m_draft;
    ScopedStore<MissionActionsStore> m_actions;
    ScopedStore<MyMissionsStore> m_mine;
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
};
