// SPDX-License-Identifier: MIT
#include "nav_rules.h"

#include "core/links/tour_keys.h"
#include "services/localization/locale_format.h"

namespace NavRules {

// Decides what the navigation bars and the header show by matching route text, with the layout
// choosing between fixed tables. Two spellings of a route are in use: the item tests compare names
// without a leading slash, such as "myRequests", so a path goes through sanitizeRoute first, while
// the header and bottom bar tests expect the slash, as in "/myMissions/". The tables are
// function-local statics, built on the first call and handed out by reference. All comparisons are
// case-sensitive.
const QList<AppNavDestination> &appNavDesktopDestinations()
{
    // The third value of an item is the route name that chipTourKey and destinationActive compare,
    // so renaming one here means changing it there too.
    static const QList<AppNavDestination> list{
        {QStringLiteral("my_Requests"), QStringLiteral("requests"), QStringLiteral("myRequests")},
        {QStringLiteral("My_missions"), QStringLiteral("missions"), QStringLiteral("myMissions")},
        {QStringLiteral("Menu_Map"), QStringLiteral("map"), QStringLiteral("home")},
        {QStringLiteral("Messages"), QStringLiteral("messages"), QStringLiteral("chatView")},
    };
    return list;
}

const QList<AppNavDestination> &appNavMobileDestinations()
{
    // The fifth item, "profile_settings", is the one destinationActive lights on further routes.
    // The messages item has another label key than on the desktop.
    static const QList<AppNavDestination> list{
        {QStringLiteral("my_Requests"), QStringLiteral("requests"), QStringLiteral("myRequests")},
        {QStringLiteral("My_missions"), QStringLiteral("missions"), QStringLiteral("myMissions")},
        {QStringLiteral("Menu_Map"), QStringLiteral("map"), QStringLiteral("home")},
        {QStringLiteral("Client_menu_messages"), QStringLiteral("messages"), QStringLiteral("chatView")},
        {QStringLiteral("generic_Settings"), QStringLiteral("settings"), QStringLiteral("profile_settings")},
    };
    return list;
}

// The tours name their targets in TourKeys; the bars attach the same names. The menu
// button's key is the bar's own: no tour points at it.
const AppBarTourKeys &customAppBarKeys()
{
    // The values fill AppBarTourKeys by position. Every field is a QString, so two swapped lines
    // would still compile and put a tour on the wrong button.
    static const AppBarTourKeys keys{TourKeys::appBarRequests,
                                     TourKeys::appBarMissions,
                                     TourKeys::appBarMessages,
                                     TourKeys::appBarProfile,
                                     TourKeys::appBarCoins,
                                     TourKeys::appBarNotifications,
                                     TourKeys::appBarProfileAfterLogin,
                                     QStringLiteral("CustomAppBar.profileMenuKey")};
    return keys;
}

const AppBarTourKeys &customAppBarTabletKeys()
{
    // Same positional order as in customAppBarKeys, with the tablet bar's names.
    static const AppBarTourKeys keys{TourKeys::tabletAppBarRequests,
                                     TourKeys::tabletAppBarMissions,
                                     TourKeys::tabletAppBarMessages,
                                     TourKeys::tabletAppBarProfile,
                                     TourKeys::tabletAppBarCoins,
                                     TourKeys::tabletAppBarNotifications,
                                     TourKeys::tabletAppBarProfileAfterLogin,
                                     QStringLiteral("CustomAppBarTablet.profileMenuKey")};
    return keys;
}

const AppBarTourKeys &tourKeys(RootLayout::Kind layout)
{
    // Static because a reference to it is returned; all its keys are empty strings.
    static const AppBarTourKeys none;
    // There is no default label, so a compiler with switch warnings on can point out a Kind added
    // later.
    switch (layout) {
    case RootLayout::Desktop:
        return customAppBarKeys();
    case RootLayout::Tablet:
        return customAppBarTabletKeys();
    case RootLayout::Mobile:
        break;
    }
    return none;
}

QString chipTourKey(RootLayout::Kind layout, const QString &routeName)
{
    // On mobile the set is empty, so each branch below gives "" there as well.
    const AppBarTourKeys &keys = tourKeys(layout);
    if (routeName == QLatin1String("myRequests"))
        return keys.requestsKey;
    if (routeName == QLatin1String("myMissions"))
        return keys.missionsKey;
    if (routeName == QLatin1String("chatView"))
        return keys.messagesKey;
    // The map chip ("home") ends here: it has no tour key.
    return {};
}

const QList<AppNavDestination> &destinations(RootLayout::Kind layout)
{
    // The tablet shares the desktop's four chips.
    return layout == RootLayout::Mobile ? appNavMobileDestinations() : appNavDesktopDestinations();
}

QString avatarPhotoPath(const QString &userId, const std::optional<QString> &photoId)
{
    // The optional is tested before it is read; a photo id that is present but empty counts as no
    // photo.
    if (userId.isEmpty() || !photoId || photoId->isEmpty())
        return {};
    // User "7" with photo "3" gives "users/7/photo/3/download", without a leading slash.
    return QStringLiteral("users/") + userId + QStringLiteral("/photo/") + *photoId + QStringLiteral("/download");
}

bool notificationDialogOnLeft(RootLayout::Kind layout, const QString &localeCode)
{
    // The prefix test takes "ar" alone as well as "ar_SA". The tablet bar gives false in any
    // language.
    return layout == RootLayout::Desktop && localeCode.startsWith(QLatin1String("ar"));
}

QString sanitizeRoute(const QString &route)
{
    // "/myRequests" becomes "myRequests", and "/" becomes "", which routeMatches then refuses.
    return route.startsWith(QLatin1Char('/')) ? route.mid(1) : route;
}

bool routeMatches(const QString &currentRoute, const QString &routeName)
{
    // Any text starts with an empty string, so without the test on routeName an item with no route
    // would be active everywhere. "myMissions/5" matches "myMissions".
    return !currentRoute.isEmpty() && !routeName.isEmpty() && currentRoute.startsWith(routeName);
}

bool destinationActive(const QString &currentRoute, const QString &routeName)
{
    if (routeMatches(currentRoute, routeName))
        return true;
    // Past this point only the settings item is left; the other items have no further routes.
    if (routeName != QLatin1String("profile_settings"))
        return false;
    // Whole names, or prefixes that end in a slash: "payment/success" matches through "payment/",
    // while another name that only begins with "profile" or "payment" does not.
    return currentRoute == QLatin1String("profile") || currentRoute.startsWith(QLatin1String("profile/"))
        || currentRoute == QLatin1String("myWallet") || currentRoute == QLatin1String("payments_history")
        || currentRoute == QLatin1String("profile_myWallet") || currentRoute == QLatin1String("profile_paymentsHistory")
        || currentRoute == QLatin1String("profile_ratings") || currentRoute == QLatin1String("payment")
        || currentRoute.startsWith(QLatin1String("payment/"));
}

QString badgeText(int count)
{
    if (count <= 0)
        return {};
    // 99 is still written as a number; 100 is the first count shown as "99+".
    return count >= 100 ? localeformat::digits(QStringLiteral("99+")) : localeformat::number(count);
}

bool desktopShowsAppBar(const QString &path)
{
    return !path.startsWith(QLatin1String("/intro-video"));
}

namespace {
// A plain character test: "/profile" also covers "/profile_settings", while a prefix ending in a
// slash, such as "/home/", leaves out the bare route "/home".
bool startsWithAny(const QString &text, std::initializer_list<const char *> prefixes)
{
    for (const char *p : prefixes) {
        if (text.startsWith(QLatin1String(p)))
            return true;
    }
    return false;
}
} // namespace

bool shouldShowHeader(const QString &path, bool hasQuery, const QString &location)
{
    // Must come before the prefix list, whose "/chatView" would hide the header here too. With a
    // query, as in "/chatView?chatId=5", the header goes.
    if (path == QLatin1String("/chatView") && !hasQuery)
        return true;
    if (path.startsWith(QLatin1String("/viewOtherUserProfileFromHome")))
        return false;
    // The report form is a modal over another user's page: its veil covers the whole window.
    if (path.startsWith(QLatin1String("/reportAbuseFromUserProfile")))
        return false;
    // "/payment/success" is listed but "/payment" is not, so only the result page loses the
    // header. "/myMissions" keeps it, and "/myMissions/otherUserProfile/4" does not.
    return !startsWithAny(location,
                          {"/chatView", "/profile", "/viewOtherUserProfileFromHome", "/myWallet", "/payment/success",
                           "/payments_history", "/intro-video", "/otherUserProfileFromMission/",
                           "/myMissions/otherUserProfile/"});
}

bool shouldShowBottomNav(const QString &path, bool hasQuery)
{
    // The same exception as in shouldShowHeader, and again it has to precede the "/chatView"
    // prefix.
    if (path == QLatin1String("/chatView") && !hasQuery)
        return true;
    // A phone shows the missions list alone under the edit route (the panel is for wider
    // windows), so the list keeps its bar there.
    static const QLatin1String editRoute("/myMissions/updateMission/");
    // "/myMissions/updateMission/12" leaves "12" and shows the bar. With nothing after the prefix,
    // or with a further slash as in "12/x", the path falls through to "/myMissions/" below and the
    // bar is hidden.
    if (path.startsWith(editRoute) && path.size() > editRoute.size() && !path.mid(editRoute.size()).contains('/'))
        return true;
    // The trailing slashes keep the bar on "/home", "/myMissions" and "/myRequests" and hide it on
    // the pages beneath them.
    return !startsWithAny(path,
                          {"/myMissions/", "/home/", "/login", "/myRequests/", "/intro-video",
                           "/viewOtherUserProfileFromHome", "/chatView", "/reportAbuseFromUserProfile"});
}

bool isSignInLocation(const QString &location)
{
    // The words may stand anywhere in the location, so a nested sign-in route counts as well.
    return location.contains(QLatin1String("login")) || location.contains(QLatin1String("signup"))
        || location.contains(QLatin1String("resetPassword"));
}

QString routeTitleKey(const QString &location)
{
    // The first match wins: a location holding both "myMissions" and "chat" gets the missions
    // title.
    if (location.contains(QLatin1String("myMissions")))
        return QStringLiteral("My_missions");
    if (location.contains(QLatin1String("myRequests")))
        return QStringLiteral("my_Requests");
    // "chat" also finds "/chatView", the route of the messages item.
    if (location.contains(QLatin1String("messages")) || location.contains(QLatin1String("chat")))
        return QStringLiteral("my_Messages");
    return {};
}

bool mobileHeaderShowsTitle(const QString &location)
{
    // With its small h, "home" does not match "/viewOtherUserProfileFromHome", which therefore
    // keeps its title.
    return location != QLatin1String("/") && !location.contains(QLatin1String("home"));
}

std::optional<NotificationTarget> notificationTarget(const std::optional<QString> &actionValue,
                                                     const QString &actionTypeWireName)
{
    // Only a missing value stops here; an empty one is passed on as the parameter.
    if (!actionValue)
        return std::nullopt;
    // The names are compared letter for letter, so "reequest" is part of the key and correcting it
    // would change what matches.
    static const QStringList toMissionLinks{
        QStringLiteral("New_request_on_my_mission"),
        QStringLiteral("mission_i_have_reequest_on_updated"),
        QStringLiteral("mission_i_have_reequest_on_archived"),
        QStringLiteral("Mission_request_rejected"),
        QStringLiteral("My_Mission_request_rejected"),
        QStringLiteral("Tasklorist_accepted"),
        QStringLiteral("Tasklorist_dropped"),
        QStringLiteral("I_have_been_dropped"),
    };
    static const QStringList toViewMyMission{
        QStringLiteral("Request_on_my_mission_removed"),
        QStringLiteral("Mission_request_accepted"),
        QStringLiteral("My_Mission_request_accepted"),
    };
    static const QStringList toChat{QStringLiteral("New_Message_on_chat"), QStringLiteral("I_have_been_accepted")};

    if (toMissionLinks.contains(actionTypeWireName))
        return NotificationTarget{QStringLiteral("missionLinks"), {{QStringLiteral("idMission"), *actionValue}}, {}};
    if (toViewMyMission.contains(actionTypeWireName))
        return NotificationTarget{QStringLiteral("viewMyMission"), {{QStringLiteral("idMission"), *actionValue}}, {}};
    // The chat id travels as a query parameter, unlike the mission id. That query is what makes
    // shouldShowHeader and shouldShowBottomNav treat the page as an open chat.
    if (toChat.contains(actionTypeWireName))
        return NotificationTarget{QStringLiteral("chatView"), {}, {{QStringLiteral("chatId"), *actionValue}}};
    // An action type in none of the lists leads nowhere.
    return std::nullopt;
}

} // namespace NavRules
