// SPDX-License-Identifier: MIT
#include "user_scope.h"

UserScope::UserScope(QString userId, QObject *parent) : QObject(parent), m_userId(std::move(userId)) {}

UserScope::~UserScope() = default;

ScopeHolder &ScopeHolder::instance()
{
    static ScopeHolder *holder = new ScopeHolder;
    return *holder;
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
    if (previous)
        previous->deleteLater();
}
