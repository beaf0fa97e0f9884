// SPDX-License-Identifier: MIT
#pragma once

#include "mission_draft_store.h"

#include <QPointer>

#include <chrono>
#include <optional>

// The mission forms' save sequences (create, update) and their single flights, owned by the
// draft store whose form they send. Each await is followed by a check of the store's
// pointer: the store goes with its user's scope and takes this with it.
class MissionDraftSave {
public:
    explicit MissionDraftSave(MissionDraftStore &store);

    QCoro::Task<MissionDraftStore::AddMissionResult> addMission();
    QCoro::Task<std::optional<QString>> updateMission(Mission mission);
    bool isUpdating() const { return m_isUpdating; }
    void setClock(MissionDraftStore::Clock clock);

private:
    std::chrono::steady_clock::time_point now() const;
    void startReloadMyMissions(const char *after);

    MissionDraftStore &m_store;
    // addMission's single flight and its block after a failure.
    bool m_isSubmitting = false;
    std::optional<std::chrono::steady_clock::time_point> m_submitBlockedUntil;
    MissionDraftStore::Clock m_clock;
    // updateMission's single flight, and the form it last put (mission id and fields) while
    // the rest of that save is still to succeed.
    bool m_isUpdating = false;
    std::optional<QString> m_appliedUpdate;
};
