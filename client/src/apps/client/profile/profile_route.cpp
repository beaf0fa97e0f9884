// SPDX-License-Identifier: MIT
#include "profile_route.h"

namespace {

// Builds the route table of the profile section. This helper makes one page route and derives its
// QML file from the page name, and routes() combines such pages into a list. Five mobile pages
// stand on their own, while four desktop pages are children of a shell that draws the shared
// frame. The table is created on the first call, and later calls return the same list.
Route profilePage(const QString &path, const QString &name, const QString &page)
{
    // The page name is used twice, so it must match the QML file name exactly: "MyWalletMobile"
    // leads to MyWalletMobile.qml in the profile folder.
    return Route::plain(path, name, page)
        .withQml(QUrl(QStringLiteral("qrc:/Tasklora/Profile/qml/profile/%1.qml").arg(page)));
}

} // namespace

const QList<Route> &ProfileRoute::routes()
{
    // A function-local static is initialized once, even with concurrent first calls, and the
    // returned reference stays valid until the program shuts down.
    static const QList<Route> list = [] {
        // ProfileViewRules compares "/profile", "/profile/ratings" and "/myWallet" literally to
        // select tabs and entries, so a path changed here has to change there too.
        Route shell = Route::shell(
            QStringLiteral("ProfilePage"),
            {
                profilePage(QStringLiteral("/profile"), QStringLiteral("profile"),
                            QStringLiteral("ProfileInfoDesktop")),
                profilePage(QStringLiteral("/profile/ratings"), QStringLiteral("ratings"),
                            QStringLiteral("RatingsReviewContentDesktop")),
                profilePage(QStringLiteral("/myWallet"), QStringLiteral("myWallet"), QStringLiteral("MyWalletDesktop")),
                profilePage(QStringLiteral("/payments_history"), QStringLiteral("payments_history"),
                            QStringLiteral("ProfilPaymentsHistoryPage")),
            });
        shell.withQml(QUrl(QStringLiteral("qrc:/Tasklora/Profile/qml/profile/ProfilePage.qml")));
        // The names matter as well as the paths: ProfileViewRules::mobileBackRoute returns
        // "profile_myWallet" and "profile_settings", and recognizes "profile_paymentsHistory".
        return QList<Route>{
            profilePage(QStringLiteral("/profile_settings"), QStringLiteral("profile_settings"),
                        QStringLiteral("ProfileMobilePage")),
            profilePage(QStringLiteral("/profile_details"), QStringLiteral("profile_details"),
                        QStringLiteral("ProfileInfoMobile")),
            profilePage(QStringLiteral("/profile_ratings"), QStringLiteral("profile_ratings"),
                        QStringLiteral("RatingsReviewContentMobile")),
            profilePage(QStringLiteral("/profile_myWallet"), QStringLiteral("profile_myWallet"),
                        QStringLiteral("MyWalletMobile")),
            profilePage(QStringLiteral("/profile_paymentsHistory"), QStringLiteral("profile_paymentsHistory"),
                        QStringLiteral("ProfilPaymentsHistoryListMobile")),
            // "/profile" and "/profile/ratings" are siblings inside the profile frame.
            shell,
        };
    }();
    return list;
}
