// SPDX-License-Identifier: MIT
#include "session_current_user_source.h"

#include "core/services/auth/auth_service.h"

// Answers from the authentication service at each call and keeps no copy of the user, so there is
// nothing here to go stale. The service's signal is forwarded as this object's own, telling
// readers to ask again.
SessionCurrentUserSource::SessionCurrentUserSource(AuthService *auth, QObject *parent)
    : CurrentUserSource(parent), m_auth(auth)
{
    if (m_auth)
        connect(m_auth.data(), &AuthStateSource::authStateChanged, this, &AuthStateSource::authStateChanged);
}

bool SessionCurrentUserSource::isConnected() const
{
    return m_auth && m_auth->isConnected();
}

std::optional<CurrentUserSummary> SessionCurrentUserSource::currentUser() const
{
    // The pointer clears itself when the service is destroyed; that reads as signed out.
    if (!m_auth)
        return std::nullopt;
    const std::optional<CurrentUser> user = m_auth->currentUser();
    if (!user)
        return std::nullopt;
    return CurrentUserSummary{user->id(), user->photoId(), user->freeCoins(), user->paidCoins()};
}
