// SPDX-License-Identifier: MIT
#include "app/root/nav_rules.h"

#include <QUrl>
#include <QtTest>

using namespace NavRules;

// QtTest runs the private slots in declaration order. A slot whose name ends in _data fills a
// table first, then the slot without the suffix runs once for each row, so the two names must stay
// in step. The expected results live in the tables and the test bodies hold only the calls, so a
// new case usually needs just a new row.
class NavRulesTest : public QObject {
    Q_OBJECT
private slots:
    void sanitizeAndMatch();
    void badge_data();
    void badge();
    void mobileBars_data();
    void mobileBars();
    void title_data();
    void title();
    void bottomBarActiveItem_data();
    void bottomBarActiveItem();
    void notificationRouting_data();
    void notificationRouting();
    void tourKeys_data();
    void tourKeys();
    void avatarPath_data();
    void avatarPath();
    void dialogSide_data();
    void dialogSide();
};

// Runs without a table, so the first check that fails returns from the slot and the later ones are
// not reached.
void NavRulesTest::sanitizeAndMatch()
{
    QCOMPARE(sanitizeRoute(QString()), QString());
    QCOMPARE(sanitizeRoute(QStringLiteral("/home")), QStringLiteral("home"));
    // Just one leading slash is removed: "//home" keeps its second slash and becomes "/home".
    QCOMPARE(sanitizeRoute(QStringLiteral("//home")), QStringLiteral("/home"));
    QCOMPARE(sanitizeRoute(QStringLiteral("home")), QStringLiteral("home"));
    // The route comes first and the prefix second. The ":idMission" placeholder is plain text
    // here, since the route need only begin with "myMissions".
    QVERIFY(routeMatches(QStringLiteral("myMissions/missionLinks/:idMission"), QStringLiteral("myMissions")));
    QVERIFY(routeMatches(QStringLiteral("homeX"), QStringLiteral("home"))); // characters, not segments
    // An empty string on either side must give no match. The empty prefix needs its own check
    // because QString::startsWith is true for an empty argument.
    QVERIFY(!routeMatches(QString(), QStringLiteral("home")));
    QVERIFY(!routeMatches(QStringLiteral("home"), QString()));
    // The app bar rule is given the route with its leading slash still on, unlike the matches
    // above.
    QVERIFY(desktopShowsAppBar(QStringLiteral("/home")));
    QVERIFY(!desktopShowsAppBar(QStringLiteral("/intro-video")));
}

// Zero gives an empty text rather than "0", in the Arabic locale as well as the English one.
void NavRulesTest::badge_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("0") << "en_US" << 0 << "";
    QTest::newRow("1") << "en_US" << 1 << "1";
    // 99 and 100 sit on either side of the cap: 99 is still written out, while 100 and above
    // become "99+".
    QTest::newRow("99") << "en_US" << 99 << "99";
    QTest::newRow("100") << "en_US" << 100 << "99+";
    QTest::newRow("5000") << "en_US" << 5000 << "99+";
    // The badge takes the locale's digits, as the coins beside it do.
    QTest::newRow("Arabic 0") << "ar_SA" << 0 << "";
    QTest::newRow("Arabic 12") << "ar_SA" << 12 << "\u0661\u0662";
    // The cap is written in the locale's digits too: two Arabic-Indic nines followed by an ASCII
    // plus sign.
    QTest::newRow("Arabic 100") << "ar_SA" << 100 << "\u0669\u0669+";
    QTest::newRow("French 12") << "fr_FR" << 12 << "12";
    // clang-format on
}

void NavRulesTest::badge()
{
    QFETCH(QString, locale);
    QFETCH(int, count);
    QFETCH(QString, text);
    // A default-constructed QLocale copies the current default, which is process-wide state, so
    // this keeps what has to be put back. badgeText takes no locale argument, so the default is
    // how the row's locale reaches it.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString shown = badgeText(count);
    // The default is restored before the comparison because QCOMPARE returns from the slot on
    // failure. Restoring it afterwards would leave, say, ar_SA in force for the tests that follow.
    QLocale::setDefault(before);
    QCOMPARE(shown, text);
}

void NavRulesTest::mobileBars_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("bottom");
    // clang-format off
    QTest::newRow("chat list") << "/chatView" << true << true;
    // The path is the same "/chatView" as in the row above, so only the query tells an open
    // conversation from the list, and it hides both bars.
    QTest::newRow("conversation") << "/chatView?chatId=5" << false << false;
    QTest::newRow("profile") << "/profile" << false << true;
    QTest::newRow("profile settings") << "/profile_settings" << false << true;
    QTest::newRow("mission over map") << "/home/viewMission/12" << true << false;
    QTest::newRow("login") << "/login" << true << false;
    QTest::newRow("other profile") << "/viewOtherUserProfileFromHome/4/9" << false << false;
    QTest::newRow("home") << "/home" << true << true;
    QTest::newRow("my missions") << "/myMissions" << true << true;
    QTest::newRow("mission child") << "/myMissions/viewMyMission/3" << true << false;
    // A phone shows the list alone there.
    QTest::newRow("edit route") << "/myMissions/updateMission/3" << true << true;
    // The edit route counts only with exactly one id after it. A further segment, or an empty id
    // as in the next row, loses the bottom bar but keeps the header.
    QTest::newRow("under the edit route") << "/myMissions/updateMission/3/x" << true << false;
    QTest::newRow("edit route without id") << "/myMissions/updateMission/" << true << false;
    // A query alone does not hide the bottom bar: this location has one and still shows it, unlike
    // the conversation row.
    QTest::newRow("payment success") << "/payment/success?orderId=1" << false << true;
    QTest::newRow("intro") << "/intro-video" << false << false;
    // The report form's veil lies over the whole window, bars included.
    QTest::newRow("report from home") << "/reportAbuseFromUserProfileFromHome/4/9" << false << false;
    QTest::newRow("report from request") << "/reportAbuseFromUserProfileFromRequest/4/9?profileUri=%2Fx" << false << false;
    // clang-format on
}

void NavRulesTest::mobileBars()
{
    QFETCH(QString, location);
    QFETCH(bool, header);
    QFETCH(bool, bottom);
    // QUrl splits the location as the rules expect it: "/chatView?chatId=5" gives the path
    // "/chatView" and hasQuery() true. The header rule also receives the whole location, the
    // bottom bar rule does not.
    const QUrl url(location);
    QCOMPARE(shouldShowHeader(url.path(), url.hasQuery(), location), header);
    QCOMPARE(shouldShowBottomNav(url.path(), url.hasQuery()), bottom);
}

void NavRulesTest::title_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<bool>("showsTitle");
    QTest::addColumn<QString>("key");
    // clang-format off
    QTest::newRow("login with home in from") << "/login?from=%2Fhome" << true << false << "";
    // An empty key does not mean a hidden title: this row and the settings row show a title yet
    // have no key.
    QTest::newRow("reset") << "/resetPassword" << true << true << "";
    QTest::newRow("root") << "/" << false << false << "";
    QTest::newRow("mission over map") << "/home/viewMission/3" << false << false << "";
    QTest::newRow("my missions child") << "/myMissions/viewMyMission/3" << false << true << "My_missions";
    // The route begins with myRequests, and that decides the key even though "chat" follows. Keys
    // are compared with their exact letter case.
    QTest::newRow("chat from request") << "/myRequests/chat/4" << false << true << "my_Requests";
    QTest::newRow("conversation") << "/chatView?chatId=3" << false << true << "my_Messages";
    QTest::newRow("chat") << "/chat" << false << true << "my_Messages";
    QTest::newRow("settings") << "/profile_settings" << false << true << "";
    // clang-format on
}

void NavRulesTest::title()
{
    QFETCH(QString, location);
    QFETCH(bool, signIn);
    QFETCH(bool, showsTitle);
    QFETCH(QString, key);
    // The three rules take the raw location, query included, so no QUrl split is done here.
    QCOMPARE(isSignInLocation(location), signIn);
    QCOMPARE(mobileHeaderShowsTitle(location), showsTitle);
    QCOMPARE(routeTitleKey(location), key);
}

// These rows hold route patterns, not locations, so a parameter appears as ":idMission" and not as
// a number.
void NavRulesTest::bottomBarActiveItem_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("active"); // route name of the active item, "" for none
    // clang-format off
    QTest::newRow("settings") << "/profile_settings" << "profile_settings";
    // Sharing the "profile" prefix is not enough: "/profile" lights the settings item,
    // "/profile_details" lights none.
    QTest::newRow("details") << "/profile_details" << "";
    QTest::newRow("chat") << "/chat" << "";
    QTest::newRow("chatView") << "/chatView" << "chatView";
    QTest::newRow("mission links") << "/myMissions/missionLinks/:idMission" << "myMissions";
    // The profile frame's routes show the settings list on a phone.
    QTest::newRow("desktop profile") << "/profile" << "profile_settings";
    QTest::newRow("desktop ratings") << "/profile/ratings" << "profile_settings";
    QTest::newRow("wallet") << "/myWallet" << "profile_settings";
    QTest::newRow("payments history") << "/payments_history" << "profile_settings";
    // The phone's wallet and its history are opened from the settings list.
    QTest::newRow("phone wallet") << "/profile_myWallet" << "profile_settings";
    QTest::newRow("phone payments history") << "/profile_paymentsHistory" << "profile_settings";
    QTest::newRow("phone ratings") << "/profile_ratings" << "profile_settings";
    QTest::newRow("buy coins") << "/payment" << "profile_settings";
    QTest::newRow("payment success") << "/payment/success" << "profile_settings";
    QTest::newRow("payment failure") << "/payment/failure" << "profile_settings";
    // Begins with the characters of "payment" but is neither that page nor below it, so a bare
    // character prefix would wrongly light the settings item.
    QTest::newRow("not a payment page") << "/paymentsX" << "";
    // clang-format on
}

void NavRulesTest::bottomBarActiveItem()
{
    QFETCH(QString, pattern);
    QFETCH(QString, active);
    // Collecting every active name, instead of looking for the expected one, also makes the test
    // fail when two items light up at once. An empty expected name stands for an empty list.
    QStringList activeNames;
    for (const auto &d : appNavMobileDestinations()) {
        if (destinationActive(sanitizeRoute(pattern), d.routeName))
            activeNames << d.routeName;
    }
    QCOMPARE(activeNames, active.isEmpty() ? QStringList() : QStringList{active});
}

void NavRulesTest::notificationRouting_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value"); // "-" for none
    QTest::addColumn<QString>("route"); // "" for no navigation
    QTest::addColumn<QString>("param");
    // These types all open the mission's links page, with the value as the idMission path
    // parameter. Each string serves as both row name and input, passed as spelled.
    const char *links[] = {"New_request_on_my_mission",
                           "mission_i_have_reequest_on_updated",
                           "mission_i_have_reequest_on_archived",
                           "Mission_request_rejected",
                           "My_Mission_request_rejected",
                           "Tasklorist_accepted",
                           "Tasklorist_dropped",
                           "I_have_been_dropped"};
    for (const char *t : links)
        QTest::newRow(t) << t << "7"
                         << "missionLinks"
                         << "idMission";
    // Same parameter as the group above, but the target is the mission view.
    const char *views[] = {"Request_on_my_mission_removed", "Mission_request_accepted", "My_Mission_request_accepted"};
    for (const char *t : views)
        // clang-format off
        QTest::newRow(t) << t << "7" << "viewMyMission" << "idMission";
    // For the two chat types the value is a chat id and travels in the query, not in the path.
    QTest::newRow("New_Message_on_chat") << "New_Message_on_chat" << "42" << "chatView" << "chatId";
    QTest::newRow("I_have_been_accepted") << "I_have_been_accepted" << "42" << "chatView" << "chatId";
    // clang-format on
    for (const char *t : {"forgot_password", "email_changed", "reset_password", "new_mission_available",
                          "unknown_default_open_api", "something_else"})
        // clang-format off
        QTest::newRow(t) << t << "7" << "" << "";
    // A known type still leads nowhere when there is no value to put in the parameter.
    QTest::newRow("chat without value") << "New_Message_on_chat" << "-" << "" << "";
    // clang-format on
}

void NavRulesTest::notificationRouting()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, route);
    QFETCH(QString, param);
    // The "-" marker becomes an empty optional, which lets the table tell a missing value from an
    // empty string.
    const auto target = notificationTarget(value == QLatin1String("-") ? std::nullopt : std::optional(value), type);
    // An empty route in the row means that no target may be returned. After this check passes, the
    // early return below ends those rows before the optional is dereferenced.
    QCOMPARE(target.has_value(), !route.isEmpty());
    if (!target)
        return;
    QCOMPARE(target->routeName, route);
    if (route == QLatin1String("chatView")) {
        // Each target must fill one parameter map and leave the other empty, so a value placed in
        // the wrong map fails even if the route name is right.
        QVERIFY(target->pathParameters.isEmpty());
        QCOMPARE(target->queryParameters.value(param), value);
    } else {
        QVERIFY(target->queryParameters.isEmpty());
        QCOMPARE(target->pathParameters.value(param), value);
    }
}

void NavRulesTest::tourKeys_data()
{
    // QFETCH needs exactly the type given to addColumn, so the enum column is fetched as
    // RootLayout::Kind and not as an int.
    QTest::addColumn<RootLayout::Kind>("layout");
    QTest::addColumn<QString>("routeName");
    QTest::addColumn<QString>("key");
    // clang-format off
    QTest::newRow("desktop requests") << RootLayout::Desktop << "myRequests" << "CustomAppBar.requestsKey";
    QTest::newRow("desktop missions") << RootLayout::Desktop << "myMissions" << "CustomAppBar.missionsKey";
    QTest::newRow("desktop messages") << RootLayout::Desktop << "chatView" << "CustomAppBar.messagesKey";
    // Home has no tour key on the desktop, and the mobile layout has none even for myRequests.
    // Both are expected as an empty string.
    QTest::newRow("desktop map has none") << RootLayout::Desktop << "home" << "";
    QTest::newRow("tablet requests") << RootLayout::Tablet << "myRequests" << "CustomAppBarTablet.requestsKey";
    QTest::newRow("tablet messages") << RootLayout::Tablet << "chatView" << "CustomAppBarTablet.messagesKey";
    QTest::newRow("mobile has none") << RootLayout::Mobile << "myRequests" << "";
    // clang-format on
}

void NavRulesTest::tourKeys()
{
    QFETCH(RootLayout::Kind, layout);
    QFETCH(QString, routeName);
    QFETCH(QString, key);
    QCOMPARE(chipTourKey(layout, routeName), key);
    // Each bar has its own eight keys, none shared with the other bar.
    const AppBarTourKeys &d = customAppBarKeys();
    const AppBarTourKeys &t = customAppBarTabletKeys();
    const QStringList desktopKeys{d.requestsKey, d.missionsKey,      d.messagesKey,          d.profileKey,
                                  d.coinsKey,    d.notificationsKey, d.profileAfterLoginKey, d.profileMenuKey};
    const QStringList tabletKeys{t.requestsKey, t.missionsKey,      t.messagesKey,          t.profileKey,
                                 t.coinsKey,    t.notificationsKey, t.profileAfterLoginKey, t.profileMenuKey};
    // A set drops duplicates, so a size of 8 proves that the eight desktop keys all differ. If two
    // were equal, the size would be 7.
    QCOMPARE(QSet<QString>(desktopKeys.cbegin(), desktopKeys.cend()).size(), 8);
    QVERIFY(!QSet<QString>(desktopKeys.cbegin(), desktopKeys.cend())
                 .intersects(QSet<QString>(tabletKeys.cbegin(), tabletKeys.cend())));
}

void NavRulesTest::avatarPath_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("photoId"); // "-" for none
    QTest::addColumn<QString>("path");
    // clang-format off
    QTest::newRow("photo") << "u7" << "p3" << "users/u7/photo/p3/download";
    QTest::newRow("no photo") << "u7" << "-" << "";
    // A photo id that is present but empty gives the same empty path as no photo id, so no path
    // with a gap such as "users/u7/photo//download" is produced.
    QTest::newRow("empty photo id") << "u7" << "" << "";
    QTest::newRow("no user id") << "" << "p3" << "";
    // clang-format on
}

void NavRulesTest::avatarPath()
{
    QFETCH(QString, id);
    QFETCH(QString, photoId);
    QFETCH(QString, path);
    // As in the notification test, "-" turns into an empty optional, while "" is passed on as a
    // real but empty id.
    QCOMPARE(avatarPhotoPath(id, photoId == QLatin1String("-") ? std::nullopt : std::optional(photoId)), path);
}

void NavRulesTest::dialogSide_data()
{
    QTest::addColumn<RootLayout::Kind>("layout");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("left");
    // clang-format off
    QTest::newRow("desktop ar_DZ") << RootLayout::Desktop << "ar_DZ" << true;
    QTest::newRow("desktop ar_SA") << RootLayout::Desktop << "ar_SA" << true;
    QTest::newRow("desktop en_US") << RootLayout::Desktop << "en_US" << false;
    // Shares the DZ territory with the first row but not its language, so it shows that the
    // language decides: ar_DZ goes left, ta_DZ does not.
    QTest::newRow("desktop ta_DZ") << RootLayout::Desktop << "ta_DZ" << false;
    // An Arabic locale moves the dialog only on the desktop layout. Tablet and mobile expect
    // false.
    QTest::newRow("tablet ar_DZ") << RootLayout::Tablet << "ar_DZ" << false;
    QTest::newRow("mobile ar_SA") << RootLayout::Mobile << "ar_SA" << false;
    // clang-format on
}

void NavRulesTest::dialogSide()
{
    QFETCH(RootLayout::Kind, layout);
    QFETCH(QString, locale);
    QFETCH(bool, left);
    QCOMPARE(notificationDialogOnLeft(layout, locale), left);
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(NavRulesTest)
#include "nav_rules_test.moc"
