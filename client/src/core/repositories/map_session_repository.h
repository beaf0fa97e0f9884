// SPDX-License-Identifier: MIT
#pragma once

#include "saved_map_session.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Each user's saved home-map view, kept in the encrypted store under
// "map_session_v1_" + user id ("null" while nobody is signed in).
class MapSessionRepository {
public:
    virtual ~MapSessionRepository() = default;

    // The user's saved view, or none. An empty id gives none and touches nothing.
    virtual QCoro::Task<std::optional<SavedMapSession>> getSession(QString userId) = 0;
    // Stores the view (stamped with the current time when it has none). An empty id writes nothing.
    virtual QCoro::Task<> saveSession(QString userId, SavedMapSession session) = 0;
};
