// SPDX-License-Identifier: MIT
#include "http_headers.h"

// Stores headers in a list that indexOf() searches from the front, ignoring case; the lookups and
// changes by name build on it. The constructor and merge() insert through set(), which keeps each
// name unique and in its first position.
HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries)
{
    for (const Entry &e : entries)
        set(e.first, e.second);
}

qsizetype HttpHeaders::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void HttpHeaders::set(const QString &name, std::optional<QString> value)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        m_entries.append({name, std::move(value)});
    else
        m_entries[i].second = std::move(value);
}

void HttpHeaders::remove(const QString &name)
{
    const qsizetype i = indexOf(name);
    if (i >= 0)
        m_entries.removeAt(i);
}

bool HttpHeaders::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

std::optional<QString> HttpHeaders::value(const QString &name) const
{
    const qsizetype i = indexOf(name);
    // Empty both for a missing header and for one kept without a value; contains() tells the two
    // apart.
    return i < 0 ? std::nullopt : m_entries[i].second;
}

void HttpHeaders::merge(const HttpHeaders &other)
{
    for (const Entry &e : other.m_entries)
        set(e.first, e.second);
}
