// SPDX-License-Identifier: MIT
#include "route_table.h"

#include "route_location.h"

namespace {

// Flattens the route tree into a vector of nodes linked by parent index, and answers lookups from
// it in both directions. add() builds each node's full path and, for plain routes, an anchored
// pattern; matchNode() tries those in tree order, and levelsOf() climbs the parent links to list
// the pages of a match. locationFor() goes the other way, from a name and parameters to a
// location. Shells have a node but no pattern, so they are never matched themselves.
QString joinPath(const QString &prefix, const QString &path)
{
    QString full = prefix + QLatin1Char('/') + path;
    // An empty prefix with "/home" gives "//home", which becomes "/home" here.
    full.replace(QLatin1String("//"), QLatin1String("/"));
    return full;
}

const QRegularExpression &parameterPattern()
{
    static const QRegularExpression re(QStringLiteral(":(\\w+)"));
    return re;
}

} // namespace

RouteTable::RouteTable(const QList<Route> &routes)
{
    add(routes, QString(), -1);
}

// A shell adds no path of its own and passes its prefix on unchanged. Parents come before their
// children, the same order in which add() fills m_plain.
QStringList RouteTable::extractPaths(const QList<Route> &routes, const QString &prefix)
{
    QStringList result;
    for (const Route &route : routes) {
        if (route.kind == Route::Kind::Shell) {
            result += extractPaths(route.children, prefix);
            continue;
        }
        const QString full = joinPath(prefix, route.path);
        result << full;
        result += extractPaths(route.children, full);
    }
    return result;
}

void RouteTable::add(const QList<Route> &routes, const QString &prefix, int parent)
{
    for (const Route &route : routes) {
        Node node;
        node.route = route;
        // The tree lives on in the parent indices, so a second copy of the subtree is not kept.
        node.route.children.clear();
        node.parent = parent;
        const bool shell = route.kind == Route::Kind::Shell;
        node.fullPath = shell ? prefix : joinPath(prefix, route.path);
        if (!shell) {
            // Each ":name" matches one non-empty segment; the rest of the path is literal.
            QString pattern = QStringLiteral("^");
            qsizetype at = 0;
            // For "/home/viewMission/:idMission" the loop appends the escaped "/home/viewMission/"
            // and one capture group and records "idMission"; the tail after it is empty. Names are
            // recorded in the order of their groups, which matchNode() relies on.
            auto it = parameterPattern().globalMatch(node.fullPath);
            while (it.hasNext()) {
                const auto m = it.next();
                pattern += QRegularExpression::escape(node.fullPath.mid(at, m.capturedStart() - at));
                pattern += QStringLiteral("([^/]+)");
                node.parameterNames << m.captured(1);
                at = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(node.fullPath.mid(at)) + QLatin1Char('$');
            node.pattern = QRegularExpression(pattern);
            node.pattern.optimize();
        }
        const int index = int(m_nodes.size());
        m_nodes.push_back(std::move(node));
        if (!shell) {
            m_plain.push_back(index);
            // When two routes share a name, the first in tree order keeps it; unnamed routes
            // cannot be looked up.
            if (!route.name.isEmpty() && !m_byName.contains(route.name))
                m_byName.insert(route.name, index);
        }
        const QString childPrefix = m_nodes[index].fullPath; // a copy: adding children grows m_nodes
        add(route.children, childPrefix, index);
    }
}

// The first match in tree order wins, so a literal route such as "/a/new" must stand before
// "/a/:id" to be reached. Returns an index into m_nodes, or -1; `parameters` may be null when only
// the test matters.
int RouteTable::matchNode(const QString &canonicalPath, RouteParams *parameters) const
{
    for (const int index : m_plain) {
        const Node &node = m_nodes[index];
        const auto m = node.pattern.match(canonicalPath);
        if (!m.hasMatch())
            continue;
        if (parameters) {
            // Group 0 is the whole match, so name i belongs to group i + 1. Values are decoded
            // only after matching, when their characters can no longer affect how the path is
            // split.
            for (qsizetype i = 0; i < node.parameterNames.size(); ++i)
                parameters->insert(node.parameterNames[i], RouteLocation::decodeSegment(m.captured(int(i) + 1)));
        }
        return index;
    }
    return -1;
}

bool RouteTable::pathExists(const QString &location) const
{
    // Canonicalised just as in match(), so both give the same answer for a location.
    return matchNode(RouteLocation::canonicalPath(RouteLocation::parse(location).path()), nullptr) >= 0;
}

std::optional<RouteMatch> RouteTable::match(const QString &location) const
{
    const RouteLocation parsed = RouteLocation::parse(location);
    RouteMatch result;
    result.path = RouteLocation::canonicalPath(parsed.path());
    const int index = matchNode(result.path, &result.pathParameters);
    if (index < 0)
        return std::nullopt;
    const Node &node = m_nodes[index];
    result.location = parsed.query().isEmpty() ? result.path : result.path + QLatin1Char('?') + parsed.query();
    result.fullPath = node.fullPath;
    result.name = node.route.name;
    result.queryParameters = parsed.queryParameters();
    result.levels = levelsOf(index, result.pathParameters, result.queryParameters);
    return result;
}

QList<RouteLevel> RouteTable::levelsOf(int index, const RouteParams &pathParameters,
                                       const RouteParams &queryParameters) const
{
    QList<int> chain;
    // Climbs from the matched node to its root, whose parent is -1; prepending puts the outermost
    // first.
    for (int i = index; i >= 0; i = m_nodes[i].parent)
        chain.prepend(i);
    // The outermost shell is the root frame, which encloses the whole view; it is no page here.
    if (!chain.isEmpty() && m_nodes[chain.first()].route.kind == Route::Kind::Shell)
        chain.removeFirst();

    QList<RouteLevel> levels;
    int depth = 0;
    for (const int i : chain) {
        const Node &node = m_nodes[i];
        RouteLevel level;
        level.routeName = node.route.name;
        level.fullPath = node.fullPath;
        level.page = node.route.page;
        level.pageKey = node.route.pageKey;
        level.qml = node.route.qml;
        level.shell = node.route.kind == Route::Kind::Shell;
        level.depth = depth;
        // Ancestors receive the parameters of the whole matched path too, not just those in their
        // own part. Arguments come before the panel, which is computed from them.
        if (node.route.arguments)
            level.arguments = node.route.arguments(pathParameters, queryParameters);
        if (node.route.panel)
            level.panel = node.route.panel(level.arguments);
        levels << level;
        // Raised only after the shell's own level is stored, since the shell sits in the navigator
        // around it. A plain route, a nested shell and that shell's child get depths 0, 0 and 1.
        if (level.shell)
            ++depth;
    }
    return levels;
}

std::optional<QString> RouteTable::locationFor(const QString &name, const RouteParams &pathParameters,
                                               const QList<std::pair<QString, QString>> &queryParameters) const
{
    const auto it = m_byName.constFind(name);
    if (it == m_byName.constEnd())
        return std::nullopt;
    const Node &node = m_nodes[*it];
    QString path;
    qsizetype at = 0;
    auto matches = parameterPattern().globalMatch(node.fullPath);
    while (matches.hasNext()) {
        const auto m = matches.next();
        const QString value = pathParameters.value(m.captured(1));
        // A missing key also reads as empty. An empty segment could not be matched again, as each
        // parameter needs at least one character.
        if (value.isEmpty())
            return std::nullopt;
        path += node.fullPath.mid(at, m.capturedStart() - at) + RouteLocation::encodeSegment(value);
        at = m.capturedEnd();
    }
    // The text after the last parameter, or the whole path when there is none.
    path += node.fullPath.mid(at);
    return RouteLocation::build(path, queryParameters);
}

QStringList RouteTable::fullPaths() const
{
    QStringList result;
    for (const int index : m_plain)
        result << m_nodes[index].fullPath;
    return result;
}

// Runs parallel to fullPaths(), entry by entry, so an unnamed route leaves an empty string here.
QStringList RouteTable::names() const
{
    QStringList result;
    for (const int index : m_plain)
        result << m_nodes[index].route.name;
    return result;
}
