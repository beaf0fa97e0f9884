// SPDX-License-Identifier: MIT
#include "route_redirect.h"

#include "route_location.h"
#include "route_table.h"

// Decides where a requested location leads. redirect() gives one step: the root goes to an
// accepted `from` target or /home, an unknown path to /notFound, and a signed-out user on a path
// that is not public to /login. resolve() repeats that step until a location needs no further
// redirect.
bool RouteRedirect::isPublic(const QString &path)
{
    const QString canonical = RouteLocation::canonicalPath(path);
    return canonical.startsWith(QLatin1String("/login")) || canonical.startsWith(QLatin1String("/resetPassword"))
        || canonical.startsWith(QLatin1String("/newPassword")) || canonical.startsWith(QLatin1String("/notFound"))
        || canonical == QLatin1String("/home");
}

std::optional<QString> RouteRedirect::redirect(const QString &location, bool signedIn, const RouteTable &table)
{
    const RouteLocation parsed = RouteLocation::parse(location);
    const QString &path = parsed.path();
    const QString collapsed = RouteLocation::collapseSlashes(path);
    if (collapsed.isEmpty() || collapsed == QLatin1String("/")) {
        // "from" comes from outside (a link): only a location of this client is followed.
        const auto from = parsed.queryParameter(QStringLiteral("from"));
        if (from && RouteLocation::isInApp(*from))
            return *from;
        return QStringLiteral("/home");
    }
    // Tested before the session, so an unknown path leads to /notFound whether signed in or not.
    // The table must hold /notFound itself, or this step would return it again until resolve()
    // gives up.
    if (!table.pathExists(path))
        return QStringLiteral("/notFound");
    if (isPublic(path) || signedIn)
        return std::nullopt;
    // The query of the requested location is dropped: it may hold a token, and "from" is a path.
    return RouteLocation::build(QStringLiteral("/login"), {{QStringLiteral("from"), path}});
}

RouteRedirect::Resolution RouteRedirect::resolve(const QString &location, bool signedIn, const RouteTable &table)
{
    Resolution result;
    result.location = location;
    while (const auto next = redirect(result.location, signedIn, table)) {
        // Five redirects are followed; a sixth fails, with location left at the fifth target.
        if (result.redirects == maxRedirects) {
            result.failed = true;
            return result;
        }
        result.location = *next;
        ++result.redirects;
    }
    return result;
}
