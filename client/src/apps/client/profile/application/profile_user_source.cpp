// SPDX-License-Identifier: MIT
#include "profile_user_source.h"

#include "profile_provider.h"

#include "core/services/auth/auth_service.h"

ProfileUserSource::ProfileUserSource(AuthService *auth, ProfileProvider *profile, QObject *parent)
    : CurrentUserSource(parent), m_auth(auth), m_profile(profile)
{
    // Every session notification is passed on (the router relies on it); a profile change only
    // when the bars would show something else.
    connect(auth, &AuthStateSource::authStateChanged, this, [this] {
        m_last = currentUser();
        m_lastConnected = isConnected();
        emit authStateChanged();
    });
    connect(profile, &ProfileProvider::stateChanged, this, [this] {
        const std::optional<CurrentUserSummary> now = currentUser();
        if (now == m_last && isConnected() == m_lastConnected)
            return;
        m_last = now;
        m_lastConnected = isConnected();
        emit authStateChanged();
    });
}

bool ProfileUserSource::isConnected() const
{
    return m_auth && m_auth->isConnected();
}

std::optional<CurrentUserSummary> ProfileUserSource::currentUser() const
{
    if (m_profile && m_profile->state().currentUser) {
        const ProfileState &s = m_profile->state();
        return CurrentUserSummary{s.currentUser->id(), s.currentUser->photoId(), s.freeCoins, s.paidCoins};
    }
    // Right after a sign-in, before the profile is filled.
    const std::optional<CurrentUser> user = m_auth ? m_auth->currentUser() : std::nullopt;
    if (!user)
        return std::nullopt;
    return CurrentUserSummary{user->id(), user->photoId(), user->freeCoins(), user->paidCoins()};
}
