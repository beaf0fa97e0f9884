// SPDX-License-Identifier: MIT
#pragma once

#include "current_user_source.h"

#include <QPointer>

class AuthService;

// The bars' view of the signed-in user, read from the authentication service's session:
// its signed-in flag, and the current user's id, photo and free and paid coins. Every
// notification of the service (sign-in, sign-out, refresh, reload of the user) is passed on.
class SessionCurrentUserSource : public CurrentUserSource {
    Q_OBJECT
public:
    explicit SessionCurrentUserSource(AuthService *auth, QObject *parent = nullptr);

    bool isConnected() const override;
    std::optional<CurrentUserSummary> currentUser() const override;

private:
    QPointer<AuthService> m_auth;
};
