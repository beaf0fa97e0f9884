// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "root_layout.h"

#include <optional>

// One navigation destination of the bars: label key, icon name, route name.
struct AppNavDestination {
    QString labelKey;
    QString icon;
    QString routeName;
    bool operator==(const AppNavDestination &) const = default;
};

// The decisions of the app bars, the mobile header and the bottom bar.
namespace NavRules {

const QList<AppNavDestination> &appNavDesktopDestinations();
const QList<AppNavDestination> &appNavMobileDestinations();

// Drops one leading "/" (only one).
QString sanitizeRoute(const QString &route);
// A plain character prefix test; false when either text is empty.
bool routeMatches(const QString &currentRoute, const QString &routeName);
// Whether the bar's item for `routeName` is the active one on `currentRoute` (sanitised):
// routeMatches, and the settings item also on the routes of the profile frame ("profile",
// "profile/ratings", "myWallet", "payments_history"), which show the settings list on a phone,
// and on the pages opened from that list on a phone: the ratings, the wallet, its history and the
// coin purchase with its result pages. "My account" keeps no active item.
bool destinationActive(const QString &currentRoute, const QString &routeName);
// "" for no badge, the count, or "99+" from 100 on, in the locale's digits.
QString badgeText(int count);

// Desktop frame: no app bar on the intro video.
bool desktopShowsAppBar(const QString &path);
// Mobile frame bars; `location` is the path with its query.
bool shouldShowHeader(const QString &path, bool hasQuery, const QString &location);
bool shouldShowBottomNav(const QString &path, bool hasQuery);
// The mobile header is empty on the sign-in pages.
bool isSignInLocation(const QString &location);
// Translation key of the mobile header's title ("" for none).
QString routeTitleKey(const QString &location);
bool mobileHeaderShowsTitle(const QString &location);

// Tour keys of one bar; the desktop and the tablet bar each have their own set, e.g.
// "CustomAppBar.requestsKey" and "CustomAppBarTablet.requestsKey".
struct AppBarTourKeys {
    QString requestsKey;
    QString missionsKey;
    QString messagesKey;
    QString profileKey;
    QString coinsKey;
    QString notificationsKey;
    QString profileAfterLoginKey;
    QString profileMenuKey;
};
const AppBarTourKeys &customAppBarKeys();
const AppBarTourKeys &customAppBarTabletKeys();
// The bar's keys for a layout (the mobile header has none: an empty set).
const AppBarTourKeys &tourKeys(RootLayout::Kind layout);
// The chip's key by route name; "" for a destination without one.
QString chipTourKey(RootLayout::Kind layout, const QString &routeName);

// Destinations of the bar of a layout: the four chips, or the five bottom-bar items.
const QList<AppNavDestination> &destinations(RootLayout::Kind layout);

// The avatar's path at the back end; "" (the default picture) without a user id or photo.
QString avatarPhotoPath(const QString &userId, const std::optional<QString> &photoId);
// The desktop bar opens its notification list at the top left in Arabic ("ar_SA", "ar_DZ").
bool notificationDialogOnLeft(RootLayout::Kind layout, const QString &localeCode);

// Where a tapped notification leads.
struct NotificationTarget {
    QString routeName;
    QMap<QString, QString> pathParameters;
    QMap<QString, QString> queryParameters;
    bool operator==(const NotificationTarget &) const = default;
};
std::optional<NotificationTarget> notificationTarget(const std::optional<QString> &actionValue,
                                                     const QString &actionTypeWireName);

} // namespace NavRules
