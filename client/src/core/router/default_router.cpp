// SPDX-License-Identifier: MIT
#include "default_router.h"

#include "core/services/auth/auth_state_source.h"
#include "route_location.h"
#include "route_redirect.h"
#include "services/logger/logger.h"

namespace {

// Turns a requested location into a stack of shown locations and the page lists drawn from it. The
// go, push and replace calls and their named forms meet in navigate(), which applies the sign-in
// redirect, matches the outcome against the route table and changes the stack. After that,
// publish() rebuilds the router state and the pages of each depth from the whole stack. The stack
// is empty only until the first navigation, since pop() leaves the last entry in place. A change
// of the sign-in state enters through refresh().
RouteParams toParams(const QVariantMap &map)
{
    RouteParams params;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        params.insert(it.key(), it.value().toString());
    return params;
}

QList<std::pair<QString, QString>> toQuery(const QVariantMap &map)
{
    // The map iterates in key order, so the same parameters give the same query text however the
    // caller listed them.
    QList<std::pair<QString, QString>> query;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        query.append({it.key(), it.value().toString()});
    return query;
}

RouteLevel errorLevel()
{
    RouteLevel level;
    level.page = QStringLiteral("errorScreen");
    level.qml = QUrl(QStringLiteral("qrc:/Tasklora/Core/qml/core/ErrorScreen.qml"));
    return level;
}

} // namespace

DefaultRouter::DefaultRouter(AuthStateSource *auth, const QList<Route> &routes, QObject *parent)
    : QObject(parent), m_table(routes), m_auth(auth), m_state(new RouterState(this))
{
    QJSEngine::setObjectOwnership(m_state, QJSEngine::CppOwnership);
    if (auth)
        connect(auth, &AuthStateSource::authStateChanged, this, &DefaultRouter::refresh);
}

DefaultRouter *DefaultRouter::create(QQmlEngine *, QJSEngine *)
{
    DefaultRouter *router = &routerProvider();
    QJSEngine::setObjectOwnership(router, QJSEngine::CppOwnership);
    return router;
}

bool DefaultRouter::signedIn() const
{
    // The QPointer clears itself when the source is destroyed, so a source that has gone counts as
    // signed out.
    return m_auth && m_auth->isConnected();
}

void DefaultRouter::start(const QString &platformLocation)
{
    const bool root = platformLocation.isEmpty() || platformLocation == QLatin1String("/");
    go(root ? QStringLiteral("/home") : platformLocation);
}

void DefaultRouter::go(const QString &location)
{
    navigate(location, Mode::Go);
}

void DefaultRouter::push(const QString &location)
{
    navigate(location, Mode::Push);
}

void DefaultRouter::replace(const QString &location)
{
    navigate(location, Mode::Replace);
}

bool DefaultRouter::pop()
{
    // The last entry must stay, because publish() reads the top of the stack without checking for
    // an empty one.
    if (m_stack.size() < 2)
        return false;
    m_stack.removeLast();
    publish();
    return true;
}

void DefaultRouter::back()
{
    if (!pop())
        go(QStringLiteral("/home"));
}

bool DefaultRouter::goNamed(const QString &name, const QVariantMap &pathParameters, const QVariantMap &queryParameters)
{
    return navigateNamed(name, pathParameters, queryParameters, Mode::Go);
}

bool DefaultRouter::pushNamed(const QString &name, const QVariantMap &pathParameters,
                              const QVariantMap &queryParameters)
{
    return navigateNamed(name, pathParameters, queryParameters, Mode::Push);
}

bool DefaultRouter::replaceNamed(const QString &name, const QVariantMap &pathParameters,
                                 const QVariantMap &queryParameters)
{
    return navigateNamed(name, pathParameters, queryParameters, Mode::Replace);
}

bool DefaultRouter::navigateNamed(const QString &name, const QVariantMap &pathParameters,
                                  const QVariantMap &queryParameters, Mode mode)
{
    const auto location = m_table.locationFor(name, toParams(pathParameters), toQuery(queryParameters));
    if (!location) {
        tasklora::Logger::warning(QStringLiteral("No route named ") + name + QStringLiteral(" for these parameters"));
        return false;
    }
    navigate(*location, mode);
    return true;
}

void DefaultRouter::navigate(const QString &location, Mode mode)
{
    const auto resolution = RouteRedirect::resolve(location, signedIn(), m_table);
    // Starts without a match; if the redirect fails or the table has no route for the result, it
    // stays that way and publish() shows the error page.
    Shown shown{resolution.location, std::nullopt};
    if (!resolution.failed)
        shown.match = m_table.match(resolution.location);
    if (!shown.match) {
        tasklora::Logger::warning(QStringLiteral("Cannot show location ") + RouteLocation::pathForLog(location));
        // The error state reports the location as it was asked for, not the one the redirect led
        // to.
        shown.requested = location;
    }
    switch (mode) {
    case Mode::Go:
        m_stack = {shown};
        break;
    case Mode::Push:
        m_stack << shown;
        break;
    case Mode::Replace:
        if (m_stack.isEmpty())
            m_stack << shown;
        else
            m_stack.last() = shown;
        break;
    }
    publish();
}

void DefaultRouter::refresh()
{
    if (m_stack.isEmpty())
        return;
    const Shown &top = m_stack.last();
    if (!top.match)
        return;
    // This result only tells whether the shown location still stands; go() resolves it again. If
    // it does not stand, the whole stack is replaced, so pages beneath a pushed one go too. If it
    // does, the stack and its pages are left untouched.
    const auto resolution = RouteRedirect::resolve(top.match->location, signedIn(), m_table);
    if (resolution.redirects > 0 || resolution.failed)
        go(top.match->location);
}

RoutePageModel *DefaultRouter::pages(int depth)
{
    if (depth < 0)
        return nullptr;
    // Models are created in order up to the depth asked for and then kept, so QML can hold on to
    // one. With one model present, pages(2) adds two more.
    while (m_models.size() <= depth) {
        auto *model = new RoutePageModel(this);
        QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
        m_models << model;
    }
    return m_models[depth];
}

void DefaultRouter::publish()
{
    QList<QList<RoutePageModel::Entry>> perDepth;
    const auto add = [&perDepth](const RouteLevel &level, const RouteMatch &match) {
        // Fills the gap up to the level's depth before indexing: a level of depth 2 on an empty
        // perDepth first adds lists 0, 1 and 2.
        while (perDepth.size() <= level.depth)
            perDepth.append(QList<RoutePageModel::Entry>{});
        perDepth[level.depth].append({level, match});
    };
    for (const Shown &shown : std::as_const(m_stack)) {
        if (!shown.match) {
            add(errorLevel(), RouteMatch{});
            continue;
        }
        for (const RouteLevel &level : shown.match->levels)
            add(level, *shown.match);
    }
    const Shown &top = m_stack.last();
    if (top.match)
        m_state->setMatch(*top.match);
    else
        m_state->setFailed(top.requested);
    // Runs to the larger of the two counts, so that depths the stack no longer reaches are
    // emptied. With one list and three models, models 1 and 2 get an empty list; otherwise they
    // would keep the pages of a location already left.
    for (int depth = 0; depth < std::max(perDepth.size(), m_models.size()); ++depth)
        pages(depth)->setEntries(depth < perDepth.size() ? perDepth[depth] : QList<RoutePageModel::Entry>{});
}
