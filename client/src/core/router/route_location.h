// SPDX-License-Identifier: MIT
#pragma once

#include "route.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// A location of the client: a path with an optional query, as the router sees it.
class RouteLocation {
public:
    static RouteLocation parse(const QString &location);

    // Joins a path and query values; every value is percent-encoded.
    static QString build(const QString &path, const QList<std::pair<QString, QString>> &query = {});

    const QString &path() const { return m_path; }
    const QString &query() const { return m_query; }
    const RouteParams &queryParameters() const { return m_queryParameters; }
    std::optional<QString> queryParameter(const QString &key) const;

    // One path segment: everything outside the unreserved characters is encoded, and so are
    // "." and ".." so that a value can never climb or change the path.
    static QString encodeSegment(const QString &value);
    static QString decodeSegment(const QString &segment);
    // A query key or value; "/" is left readable, every character with a meaning in a query is encoded.
    static QString encodeQueryComponent(const QString &value);
    static QString decodeQueryComponent(const QString &value);

    // Every run of "/" replaced by one "/".
    static QString collapseSlashes(const QString &path);
    // Collapsed, and one trailing "/" dropped (the root stays "/").
    static QString canonicalPath(const QString &path);
    // Only a location inside this client: it starts with "/" but not with "//" (nor "/\\",
    // which browsers read as "//").
    static bool isInApp(const QString &location);
    // A query value naming where to go back to: none when absent, empty or not in this client.
    static std::optional<QString> returnLocation(const RouteParams &query, const QString &key);
    // The path of a location for log lines: a query may carry a secret (a reset token).
    static QString pathForLog(const QString &location);

private:
    QString m_path;
    QString m_query;
    RouteParams m_queryParameters;
};
