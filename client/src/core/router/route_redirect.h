// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

class RouteTable;

// The sign-in redirect, as pure functions of the location, the session and the route table.
class RouteRedirect {
public:
    static constexpr int maxRedirects = 5;

    // None: show the location as requested; otherwise the location to go to instead.
    static std::optional<QString> redirect(const QString &location, bool signedIn, const RouteTable &table);

    // Follows redirects from a location until one is shown; fails past maxRedirects in a row.
    struct Resolution {
        QString location;
        int redirects = 0;
        bool failed = false;
    };
    static Resolution resolve(const QString &location, bool signedIn, const RouteTable &table);

    // Locations a signed-out user may open.
    static bool isPublic(const QString &path);
};
