// SPDX-License-Identifier: MIT
#include "router_state.h"

// Holds the outcome of the last navigation, a match or a failure; both setters fill every field
// before emitting the one changed signal that the properties share.
QVariantMap RouterState::pathParameters() const
{
    return toVariantMap(m_match.pathParameters);
}

QVariantMap RouterState::queryParameters() const
{
    return toVariantMap(m_match.queryParameters);
}

void RouterState::setMatch(const RouteMatch &match)
{
    m_location = match.location;
    m_match = match;
    m_failed = false;
    emit changed();
}

void RouterState::setFailed(const QString &location)
{
    m_location = location;
    m_match = RouteMatch{};
    m_failed = true;
    emit changed();
}
