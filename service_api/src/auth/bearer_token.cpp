// SPDX-License-Identifier: MIT
#include "bearer_token.h"

#include <QMutexLocker>

// Guards the optional token with one mutex, which each accessor takes for itself before returning
// a copy.
void BearerToken::set(const QString &token)
{
    const QMutexLocker lock(&m_mutex);
    m_token = token;
}

bool BearerToken::isSet() const
{
    const QMutexLocker lock(&m_mutex);
    return m_token.has_value();
}

QString BearerToken::value() const
{
    const QMutexLocker lock(&m_mutex);
    return m_token.value_or(QString());
}

QString BearerToken::header() const
{
    // Takes no lock here: value() locks, and QMutex is not recursive, so holding it would
    // deadlock.
    return QStringLiteral("Bearer ") + value();
}
