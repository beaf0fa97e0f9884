// SPDX-License-Identifier: MIT
#include "profile_route.h"

const QList<Route> &ProfileRoute::routes()
{
    static const QList<Route> list = {
        Route::plain(QStringLiteral("/profile_settings"), QStringLiteral("profile_settings"), QStringLiteral("ProfileMobilePage")),
        Route::plain(QStringLiteral("/profile_details"), QStringLiteral("profile_details"), QStringLiteral("ProfileInfoMobile")),
        Route::plain(QStringLiteral("/profile_ratings"), QStringLiteral("profile_ratings"), QStringLiteral("RatingsReviewContentMobile")),
        Route::plain(QStringLiteral("/profile_myWallet"), QStringLiteral("profile_myWallet"), QStringLiteral("MyWalletMobile")),
        Route::plain(QStringLiteral("/profile_paymentsHistory"), QStringLiteral("profile_paymentsHistory"),
                     QStringLiteral("ProfilPaymentsHistoryListMobile")),
        // "/profile" and "/profile/ratings" are siblings inside the profile frame.
        Route::shell(QStringLiteral("ProfilePage"), {
            Route::plain(QStringLiteral("/profile"), QStringLiteral("profile"), QStringLiteral("ProfileInfoDesktop")),
            Route::plain(QStringLiteral("/profile/ratings"), QStringLiteral("ratings"), QStringLiteral("RatingsReviewContentDesktop")),
            Route::plain(QStringLiteral("/myWallet"), QStringLiteral("myWallet"), QStringLiteral("MyWalletDesktop")),
            Route::plain(QStringLiteral("/payments_history"), QStringLiteral("payments_history"), QStringLiteral("ProfilPaymentsHistoryPage")),
        }),
    };
    return list;
}
