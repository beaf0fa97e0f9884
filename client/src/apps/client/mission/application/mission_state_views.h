// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/chat_conversation_links.h"
#include "core/links/chat_mission_selection.h"
#include "core/links/new_mission_place.h"
#include "core/links/open_mission_source.h"
#include "core/scope/scoped_store.h"

class OpenMissionStore;

// The one open mission of the current scope's open mission store, as the profile views read it.
// It follows the scope: after a sign-in it reads the new user's store.
class MissionOpenMissionSource : public OpenMissionSource {
    Q_OBJECT
public:
    explicit MissionOpenMissionSource(QObject *parent = nullptr);

    std::optional<Mission> openMission() const override;
    bool isLoading() const override;
    QCoro::Task<std::optional<Mission>> getMission(QString missionId) override;
    QCoro::Task<std::optional<Mission>> reopenMission(QString missionId) override;

private:
    ScopedStore<OpenMissionStore> m_missions;
};

// The adapters below read the current scope's store when they are called, with the pass the
// composition root gave them.

// The open mission and its links of the current scope's holder, as the open conversation
// reads them.
class MissionChatContext : public ChatMissionContext {
public:
    explicit MissionChatContext(ScopeReadKey key) : m_key(key) {}
    Snapshot missionContext() const override;

private:
    ScopeReadKey m_key;
};

// The selected chat's mission as the current scope's open mission, for the chat-list state.
class MissionChatSelection : public ChatMissionSelection {
public:
    explicit MissionChatSelection(ScopeReadKey key) : m_key(key) {}
    QCoro::Task<> loadChatMission(QString missionId) override;
    void clearChatMission() override;

private:
    ScopeReadKey m_key;
};

// The home map's fix as the place of the current scope's mission draft.
class MissionDraftPlace : public NewMissionPlace {
public:
    explicit MissionDraftPlace(ScopeReadKey key) : m_key(key) {}
    QCoro::Task<> setPlace(double latitude, double longitude) override;

private:
    ScopeReadKey m_key;
};
