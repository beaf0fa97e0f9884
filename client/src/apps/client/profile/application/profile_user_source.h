// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/root/current_user_source.h"

#include <QPointer>

class AuthService;
class ProfileProvider;

// The bars' view of the signed-in user, taken from the profile: its coins and photo, which
// follow every reload of the session user. The signed-in flag is the session's.
class ProfileUserSource : public CurrentUserSource {
    Q_OBJECT
public:
    ProfileUserSource(AuthService *auth, ProfileProvider *profile, QObject *parent = nullptr);

    bool isConnected() const override;
    std::optional<CurrentUserSummary> currentUser() const override;

private:
    QPointer<AuthService> m_auth;
    QPointer<ProfileProvider> m_profile;
    std::optional<CurrentUserSummary> m_last;
    bool m_lastConnected = false;
};
