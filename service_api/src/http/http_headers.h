// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Header map in insertion order; names match without regard to case.
// A header without a value is kept in the map but never sent.
class HttpHeaders {
public:
    using Entry = std::pair<QString, std::optional<QString>>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries);

    // Replaces the entry of that name (any case) in place, or appends one.
    void set(const QString &name, std::optional<QString> value);
    void remove(const QString &name);
    bool contains(const QString &name) const;
    std::optional<QString> value(const QString &name) const;
    // Later entries win on a clash.
    void merge(const HttpHeaders &other);

    const QList<Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool operator==(const HttpHeaders &) const = default;

private:
    qsizetype indexOf(const QString &name) const;
    QList<Entry> m_entries;
};
