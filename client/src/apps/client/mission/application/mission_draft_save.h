// SPDX-License-Identifier: MIT
#pragma once

#include "mission_draft_store.h"

#include <QPointer>
#include <QSet>

#include <chrono>
#include <optional>

// The mission forms' save sequences (create, update) and their single flights, owned by the
// draft store whose form they send. They read the form and change it only through the store's
// public calls; the open mission and the user's missions are their own collaborators. Each
// await is followed by a check of the store's pointer: the store goes with its user's scope
// and takes this with it.
class MissionDraftSave {
public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        // Who posts a new mission; empty signed out.
        QString userId;
        // Loading while a save runs, and the saved mission shown after an update.
        QPointer<OpenMissionStore> open;
        // Reloaded once after each successful save, whoever asked for it.
        QPointer<MyMissionsStore> myMissions;
    };

    MissionDraftSave(MissionDraftStore &form, Dependencies dependencies);

    QCoro::Task<MissionDraftStore::AddMissionResult> addMission();
    QCoro::Task<std::optional<QString>> updateMission(Mission mission);
    bool isUpdating() const { return m_isUpdating; }
    void setClock(MissionDraftStore::Clock clock);

private:
    std::chrono::steady_clock::time_point now() const;
    void setOpenLoading(bool loading);
    void startReloadMyMissions(const char *after);

    MissionDraftStore &m_store;
    Dependencies m_deps;
    // addMission's single flight and its block after a failure.
    bool m_isSubmitting = false;
    std::optional<std::chrono::steady_clock::time_point> m_submitBlockedUntil;
    MissionDraftStore::Clock m_clock;
    // updateMission's single flight, and the form it last put (mission id and fields) while
    // the rest of that save is still to succeed.
    bool m_isUpdating = false;
    std::optional<QString> m_appliedUpdate;
};
