// SPDX-License-Identifier: MIT
#include "profile_user_source.h"

#include "profile_form_store.h"
#include "wallet_store.h"

#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"

ProfileUserSource::ProfileUserSource(AuthService *auth, QObject *parent)
    : CurrentUserSource(parent), m_auth(auth), m_profile(this, [this] { passOnChange(); }),
      m_wallet(this, [this] { passOnChange(); })
{
    // Every session notification is passed on (the router relies on it); a store change only
    // when the bars would show something else.
    connect(auth, &AuthStateSource::authStateChanged, this, [this] {
        m_last = currentUser();
        m_lastConnected = isConnected();
        emit authStateChanged();
    });
    passOnChange();
}

void ProfileUserSource::passOnChange()
{
    const std::optional<CurrentUserSummary> now = currentUser();
    if (now == m_last && isConnected() == m_lastConnected)
        return;
    m_last = now;
    m_lastConnected = isConnected();
    emit authStateChanged();
}

bool ProfileUserSource::isConnected() const
{
    return m_auth && m_auth->isConnected();
}

std::optional<CurrentUserSummary> ProfileUserSource::currentUser() const
{
    const std::optional<CurrentUser> user = m_auth ? m_auth->currentUser() : std::nullopt;
    if (!user)
        return std::nullopt;
    // The scope of a user who just left is still there while the session tells of the change.
    if (m_profile && m_profile->state().currentUser && m_profile->state().currentUser->id() == user->id()) {
        const CurrentUser &profile = *m_profile->state().currentUser;
        const WalletState wallet = m_wallet ? m_wallet->state() : WalletState{};
        return CurrentUserSummary{profile.id(), profile.photoId(), wallet.freeCoins, wallet.paidCoins};
    }
    // Right after a sign-in, before the profile is filled.
    return CurrentUserSummary{user->id(), user->photoId(), user->freeCoins(), user->paidCoins()};
}
