// SPDX-License-Identifier: MIT
#include "home_map_view_model.h"

#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"

// Holds the current user's id and passes changes on: the constructor reads it once, then each
// authStateChanged runs refresh, which stores and emits.
HomeMapViewModel::HomeMapViewModel(QObject *parent) : QObject(parent), m_userId(currentUserId())
{
    if (const auto auth = Locator::instance().find<AuthService>())
        connect(auth.get(), &AuthService::authStateChanged, this, &HomeMapViewModel::refresh);
}

QString HomeMapViewModel::currentUserId()
{
    const auto auth = Locator::instance().find<AuthService>();
    if (!auth)
        return signedOutId;
    const auto user = auth->currentUser();
    // A user with an empty id counts as signed out.
    return user && !user->id().isEmpty() ? user->id() : signedOutId;
}

void HomeMapViewModel::refresh()
{
    const QString id = currentUserId();
    // An auth event that leaves the id as it was stays silent, so the layouts are not rebuilt.
    if (id == m_userId)
        return;
    m_userId = id;
    emit userIdChanged();
}
