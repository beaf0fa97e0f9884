// SPDX-License-Identifier: MIT
#pragma once

#include "route.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One page of a matched location: the matched route or one of its ancestors (a shell
// route's frame included), with what its page receives.
struct RouteLevel {
    QString routeName;
    QString fullPath;
    QString page;
    QString pageKey;
    QUrl qml;
    bool shell = false;
    // How many shells enclose this level's navigator (0: the root frame's own).
    int depth = 0;
    QVariantMap arguments;
    // What the parent page's overlay slot shows for this level (Route::panel).
    QUrl panel;
};

// A location resolved to its route.
struct RouteMatch {
    QString location; // canonical path, then the query as given
    QString path;
    QString fullPath;
    QString name;
    RouteParams pathParameters;
    RouteParams queryParameters;
    QList<RouteLevel> levels; // outermost first
};

// The route tree flattened once: one compiled pattern per route path, in tree order.
// Both matching and the path-exists test read it.
class RouteTable {
public:
    explicit RouteTable(const QList<Route> &routes);

    // The full paths of the routes and all their descendants, in tree order.
    static QStringList extractPaths(const QList<Route> &routes, const QString &prefix = {});

    bool pathExists(const QString &location) const;
    std::optional<RouteMatch> match(const QString &location) const;
    // The location of a named route; none when the name is unknown or a path parameter is
    // missing or empty. Each parameter becomes exactly one encoded segment.
    std::optional<QString> locationFor(const QString &name, const RouteParams &pathParameters,
                                       const QList<std::pair<QString, QString>> &queryParameters = {}) const;

    QStringList fullPaths() const;
    QStringList names() const;

private:
    struct Node {
        Route route; // without its children
        int parent = -1;
        QString fullPath;
        QRegularExpression pattern;
        QStringList parameterNames;
    };

    void add(const QList<Route> &routes, const QString &prefix, int parent);
    int matchNode(const QString &canonicalPath, RouteParams *parameters) const;
    QList<RouteLevel> levelsOf(int node, const RouteParams &pathParameters, const RouteParams &queryParameters) const;

    std::vector<Node> m_nodes;
    std::vector<int> m_plain; // indices of plain routes, tree order
    QHash<QString, int> m_byName;
};
