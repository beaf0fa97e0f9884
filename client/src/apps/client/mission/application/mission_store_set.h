// SPDX-License-Identifier: MIT
#pragma once

#include "mission_actions_store.h"
#include "mission_draft_store.h"
#include "my_missions_store.h"
#include "open_mission_store.h"

#include <QPointer>

#include <functional>

// The mission stores of one signed-in scope, as a view model reads them: any of them is null
// signed out, before the start and once its scope is gone.
struct MissionStoreSet {
    QPointer<OpenMissionStore> open;
    QPointer<MissionDraftStore> draft;
    QPointer<MissionActionsStore> actions;
    QPointer<MyMissionsStore> mine;

    // Runs `changed` after every state change of each of them, in `receiver`'s lifetime.
    void connectChanged(QObject *receiver, const std::function<void()> &changed) const;
};
