// SPDX-License-Identifier: MIT
#include "user_scope.h"

#include "helpers/application_end.h"

UserScope::UserScope(QString userId, QObject *parent) : QObject(parent), m_userId(std::move(userId)) {}

UserScope::UserScope(const CurrentUser &user, QObject *parent) : QObject(parent), m_userId(user.id()), m_user(user) {}

UserScope::~UserScope() = default;

void UserScope::reloadUser(const std::optional<CurrentUser> &user)
{
    if (user && user->id() == m_userId)
        m_user = user;
    emit userReloaded();
}

ScopeHolder &ScopeHolder::instance()
{
    static QPointer<ScopeHolder> holder;
    if (!holder)
        holder = ApplicationEnd::owned(new ScopeHolder);
    return *holder;
}

ScopeHolder::~ScopeHolder()
{
    clear();
}

void ScopeHolder::replace(UserScope *next)
{
    if (next == m_scope)
        return;
    UserScope *previous = m_scope;
    m_scope = next;
    emit scopeChanged();
    // Later, not now: the change may come from inside one of its stores' own calls. Their
    // pending answers then find the stores gone; views already follow the new scope.
    if (previous) {
        m_leaving.removeAll(nullptr);
        m_leaving.append(previous);
        previous->deleteLater();
    }
}

void ScopeHolder::clear()
{
    if (m_scope) {
        m_leaving.append(m_scope);
        m_scope = nullptr;
        emit scopeChanged();
    }
    for (const QPointer<UserScope> &scope : std::exchange(m_leaving, {}))
        delete scope.data();
}
