// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/auth/auth_state_source.h"

#include <QString>

#include <optional>

// What the bars show of the signed-in user.
struct CurrentUserSummary {
    QString id;
    std::optional<QString> photoId;
    qint64 freeCoins = 0;
    qint64 paidCoins = 0;
    bool operator==(const CurrentUserSummary &) const = default;
};

// The session as the bars read it: the signed-in flag of AuthStateSource plus the current
// user. authStateChanged is emitted on every notification of the session (sign-in,
// sign-out, token refresh, reload of the user), so the coin counter follows all of them.
class CurrentUserSource : public AuthStateSource {
    Q_OBJECT
public:
    using AuthStateSource::AuthStateSource;

    // None while no user is loaded.
    virtual std::optional<CurrentUserSummary> currentUser() const = 0;
};
