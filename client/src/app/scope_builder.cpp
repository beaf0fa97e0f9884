// SPDX-License-Identifier: MIT
#include "scope_builder.h"

#include "apps/client/mission/application/geocoding_helper.h"
#include "apps/client/mission/application/mission_provider.h"
#include "apps/client/mission/application/mission_reloads.h"
#include "apps/client/mission/data/mission_repository.h"
#include "apps/client/payment/application/payment_provider.h"
#include "apps/client/payment/data/payment_repository.h"
#include "apps/client/request/data/request_repository.h"
#include "core/config/client_app_config.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "services/config/app_config.h"
#include "services/locator/locator.h"

UserScope *buildUserScope(const QString &userId, Locator &locator)
{
    auto *scope = new UserScope(userId);
    // Signed out too: the public map. The map's filters and search area carry over from the
    // scope being replaced.
    AppConfig::runOn(AppMode::client, [&] {
        if (!locator.isRegistered<MissionRepository>() || !locator.isRegistered<RequestRepository>())
            return;
        if (const auto config = locator.find<ClientAppConfig>())
            GeocodingHelper::setServer(config->geocodingServer());
        const MissionProvider *previous = ScopeHolder::current<MissionProvider>();
        scope->add(new MissionProvider({
            .missions = locator.get<MissionRepository>(),
            .requests = locator.get<RequestRepository>(),
            .auth = locator.find<AuthService>(),
            .reverseGeocoder = &GeocodingHelper::reverseGeocode,
            .chatListsReload = &missionreloads::listedChats,
            .ratingsReload = &missionreloads::ownRatings,
            .map = previous ? previous->mapView() : MissionProvider::MapView{},
        }));
    });
    if (!scope->signedIn())
        return scope;
    AppConfig::runOn(AppMode::client, [&] {
        scope->add(new PaymentProvider({
            .repository = locator.get<PaymentRepository>(),
            .auth = locator.find<AuthService>(),
            .clientUrl = locator.call<ClientAppConfig>().clientUrl(),
        }));
    });
    return scope;
}

ScopeFollower::ScopeFollower(AuthService *auth, Locator &locator, QObject *parent)
    : QObject(parent), m_auth(auth), m_locator(locator)
{
    connect(auth, &AuthStateSource::authStateChanged, this, &ScopeFollower::follow);
    // Always a fresh scope: one left by an earlier registration holds that one's services.
    ScopeHolder::instance().replace(buildUserScope(signedInId(), m_locator));
}

ScopeFollower::~ScopeFollower()
{
    ScopeHolder::instance().replace(nullptr);
}

QString ScopeFollower::signedInId() const
{
    const std::optional<CurrentUser> user = m_auth ? m_auth->currentUser() : std::nullopt;
    return user ? user->id() : QString();
}

void ScopeFollower::follow()
{
    const QString userId = signedInId();
    const UserScope *scope = ScopeHolder::instance().scope();
    // A reload of the same user (new coins, a new photo) keeps the scope.
    if (scope && scope->userId() == userId)
        return;
    ScopeHolder::instance().replace(buildUserScope(userId, m_locator));
}
