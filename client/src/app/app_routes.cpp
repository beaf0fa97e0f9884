// SPDX-License-Identifier: MIT
#include "app_routes.h"

#include "apps/client/chat/chat_route.h"
#include "apps/client/community/other_user_profile/other_user_profile_route.h"
#include "apps/client/community/report_abuse/report_abuse_route.h"
#include "apps/client/home/home_route.h"
#include "apps/client/mission/application/mission_route.h"
#include "apps/client/payment/payment_route.h"
#include "apps/client/profile/profile_route.h"
#include "apps/client/request/request_route.h"
#include "core/router/default_router.h"
#include "core/services/auth/auth_state_source.h"
#include "helpers/application_end.h"
#include "identity_route.h"
#include "intro_video_route.h"
#include "services/locator/locator.h"

#include <QPointer>

// Collects the features' routes as children of one shell. The home routes also take two views
// owned by the mission feature, handed in here so that this function is where the two features
// meet.
QList<Route> AppRoutes::routes()
{
    QList<Route> children;
    children << IntroVideoRoute::route();
    children << IdentityRoute::routes();
    children << HomeRoute::routes({MissionRoute::panelOverMapView(), MissionRoute::addMissionView()});
    children << MissionRoute::routes();
    children << OtherUserProfileRoute::routes();
    children << ReportAbuseRoute::routes();
    children << ChatRoute::routes();
    children << ProfileRoute::routes();
    children << RequestRoute::routes();
    children << PaymentRoute::routes();
    return {Route::shell(QStringLiteral("RootPage"), children)};
}

FeatureViewUrls AppRoutes::featureViews()
{
    FeatureViewUrls views;
    views.missionChat = MissionRoute::chatBesideMissionView();
    views.missionPanel = MissionRoute::panelView();
    views.chatConversation = ChatRoute::conversationView();
    views.missionUserProfile = OtherUserProfileRoute::overMyMissionsView();
    views.missionReportAbuse = ReportAbuseRoute::overMyMissionsView();
    return views;
}

// The process's router is built here, where the routes are known: the router knows none.
DefaultRouter &DefaultRouter::routerProvider()
{
    // The guarded pointer turns null when the router is destroyed, so a later call builds a new
    // one instead of returning a dangling reference.
    static QPointer<DefaultRouter> router;
    if (!router) {
        // The router is built with a null source when none is registered. The lookup happens only
        // while building, so a source registered after the first call does not reach the existing
        // router through here; register it before.
        AuthStateSource *auth = nullptr;
        if (Locator::instance().isRegistered<AuthStateSource>())
            auth = Locator::instance().get<AuthStateSource>().get();
        router = ApplicationEnd::owned(new DefaultRouter(auth, AppRoutes::routes()));
    }
    return *router;
}
