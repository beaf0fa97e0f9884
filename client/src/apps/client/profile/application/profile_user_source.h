// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/current_user_source.h"
#include "core/scope/scoped_store.h"

#include <QPointer>

class AuthService;
class ProfileFormStore;
class WalletStore;

// The bars' view of the signed-in user, taken from the current user scope's profile and wallet:
// its photo and coins, which follow every reload of the session user. The signed-in flag is
// the session's. It outlives every scope and follows the current one.
class ProfileUserSource : public CurrentUserSource {
    Q_OBJECT
public:
    explicit ProfileUserSource(AuthService *auth, QObject *parent = nullptr);

    bool isConnected() const override;
    std::optional<CurrentUserSummary> currentUser() const override;

private:
    void passOnChange();

    QPointer<AuthService> m_auth;
    ScopedStore<ProfileFormStore> m_profile;
    ScopedStore<WalletStore> m_wallet;
    std::optional<CurrentUserSummary> m_last;
    bool m_lastConnected = false;
};
