// SPDX-License-Identifier: MIT
#include "scope_builder.h"

#include "app/chat_stores.h"
#include "app/notification/notification_provider.h"
#include "app/scope_root.h"
#include "apps/client/chat/media/link_preview_service.h"
#include "apps/client/chat/media/voice_media_cache.h"
#include "apps/client/community/other_user_profile/other_user_profile_provider.h"
#include "apps/client/community/report_abuse/report_abuse_provider.h"
#include "apps/client/community/report_abuse/reported_users_provider.h"
#include "apps/client/home/map/home_map_camera.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/home/map/initial_map_position.h"
#include "apps/client/home/pin/pin_provider.h"
#include "apps/client/mission/application/geocoding_helper.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "apps/client/payment/application/payment_provider.h"
#include "apps/client/profile/application/profile_form_store.h"
#include "apps/client/profile/application/profile_gallery_store.h"
#include "apps/client/profile/application/profile_ratings_store.h"
#include "apps/client/profile/application/wallet_store.h"
#include "apps/client/request/application/request_provider.h"
#include "components/picture_cache.h"
#include "core/config/client_app_config.h"
#include "core/location/home_location.h"
#include "core/repositories/map_session_repository_impl.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/config/app_config.h"
#include "services/http/bs_auth_service.h"
#include "services/http/transfer_guard.h"
#include "services/locator/locator.h"
#include "services/storage/storage_service.h"

void addCommunityStores(UserScope &scope, Locator &locator)
{
    // The bells read the holder through their interface.
    scope.add<NotificationSource>(new NotificationProvider({.backend = locator.get<VxServiceClientService>()}));
    auto *reported = new ReportedUsersProvider({.storage = locator.get<StorageService>(), .userId = scope.userId()});
    // Parented before the set it reads, so that the scope deletes it first.
    scope.add(new ReportAbuseProvider({.backend = locator.get<VxServiceClientService>(), .reported = reported}));
    scope.add(reported);
    // The profile page reads the set, the report form the viewed users, through their contracts.
    scope.add<ReportedUsersLookup>(reported);
    scope.add<ViewedUsers>(scope.add(new OtherUserProfiles({.backend = locator.get<VxServiceClientService>()})));
}

namespace {

// The scope's user as the session holds it now; nothing once the session holds another user (or
// none), so that a store of a scope being replaced never takes the next user's values.
std::function<std::optional<CurrentUser>()> sessionUserOf(const QString &userId, Locator &locator)
{
    return [auth = locator.find<AuthService>(), userId]() -> std::optional<CurrentUser> {
        std::optional<CurrentUser> user = auth ? auth->currentUser() : std::nullopt;
        return user && user->id() == userId ? user : std::nullopt;
    };
}

// The signed-in user read again from the back end, while the session service is registered.
QCoro::Task<std::optional<CurrentUser>> reloadSessionUser(std::shared_ptr<AuthService> auth)
{
    if (!auth)
        co_return std::nullopt;
    QCoro::Task<std::optional<CurrentUser>> reloading = auth->reloadCurrentUser();
    std::optional<CurrentUser> user = co_await std::move(reloading);
    co_return user;
}

QCoro::Task<QByteArray> fetchWalletReceipt(std::shared_ptr<VxServiceClientService> backend, QString id)
{
    QCoro::Task<QByteArray> fetching = backend->getReceiptPayment(std::move(id));
    QByteArray bytes = co_await std::move(fetching);
    co_return bytes;
}

// The profile page's stores: the form fills the gallery and reads the ratings.
void addProfileStores(UserScope *scope, Locator &locator)
{
    const QString &userId = scope->userId();
    const auto backend = locator.get<VxServiceClientService>();
    const auto auth = locator.find<AuthService>();
    auto *gallery = scope->add(new ProfileGalleryStore({.backend = backend, .userId = userId}));
    auto *ratings = scope->add(new ProfileRatingsStore({.backend = backend, .userId = userId}));
    // The sign-in starts the form's first load through its contract.
    scope->add<SignedInProfile>(scope->add(new ProfileFormStore({
        .backend = backend,
        .user = sessionUserOf(userId, locator),
        .reloadUser = [auth] { return reloadSessionUser(auth); },
        .reloads = scope,
        .gallery = gallery,
        .ratings = ratings,
    })));
    scope->add(new WalletStore({
        .backend = backend,
        .user = sessionUserOf(userId, locator),
        .reloads = scope,
        .fetchReceipt = [backend](QString id) { return fetchWalletReceipt(backend, std::move(id)); },
    }));
}

} // namespace

namespace {

// A store of the scope read again after a mission changed; nothing once the store is gone.
template<typename Store> QCoro::Task<> reloadScopeStore(QPointer<Store> store, QCoro::Task<> (Store::*load)())
{
    if (!store)
        co_return;
    try {
        QCoro::Task<> reload = (store.data()->*load)();
        co_await std::move(reload);
    } catch (...) {
    }
}

template<typename Store> missionlinks::Reload reloadOf(QPointer<Store> store, QCoro::Task<> (Store::*load)())
{
    return [store, load] { return reloadScopeStore(store, load); };
}

// The signed-in user's mission stores: the open mission first, as the others act on it.
void addMissionStores(UserScope *scope, Locator &locator, HomePinsStore *pins)
{
    const auto config = locator.find<ClientAppConfig>();
    const QString geocodingServer = config ? config->geocodingServer() : ClientAppConfig::defaultGeocodingServer();
    const auto backend = locator.get<VxServiceClientService>();
    const auto auth = locator.find<AuthService>();
    auto *open = scope->add(new OpenMissionStore({.backend = backend}));
    auto *mine = scope->add(new MyMissionsStore({.backend = backend, .open = open}));
    scope->add(new MissionDraftStore({
        .backend = backend,
        .userId = scope->userId(),
        .open = open,
        .myMissions = mine,
        .reverseGeocoder =
            [geocodingServer](double latitude, double longitude) {
                return GeocodingHelper::reverseGeocode(geocodingServer, latitude, longitude);
            },
    }));
    const QPointer<HomePinsStore> map(pins);
    scope->add(new MissionActionsStore({
        .backend = backend,
        .auth = auth,
        .open = open,
        .myMissions = mine,
        // The chat lists and the ratings, read again after a link or a rating changed.
        .chatListsReload = reloadOf(QPointer(scope->find<ChatProvider>(ScopeRoot::key())), &ChatProvider::loadChats),
        .ratingsReload
        = reloadOf(QPointer(scope->find<ProfileRatingsStore>(ScopeRoot::key())), &ProfileRatingsStore::load),
        .mapMissionChange =
            [map](const QString &missionId, const std::optional<Mission> &shown) {
                if (map)
                    map->replaceMission(missionId, shown);
            },
        // My requests shows what the mission sheet sent or removed.
        .requestsReload = reloadOf(QPointer(scope->find<RequestProvider>(ScopeRoot::key())), &RequestProvider::reload),
    }));
}

} // namespace

namespace {

UserScope *addUserStores(UserScope *scope, Locator &locator)
{
    const QString &userId = scope->userId();
    HomePinsStore *pins = nullptr;
    // Signed out too: the public map. Its filters and search area carry over from the scope
    // being replaced.
    AppConfig::runOn(AppMode::client, [&] {
        // Where the home map starts: the user's saved view, "null" signed out.
        scope->add(new InitialMapPosition(scope->signedIn() ? userId : InitialMapPosition::signedOutKey,
                                          {
                                              .repository = MapSessionRepositoryImpl::provider(),
                                              .location = [] { return HomeLocation::service(); },
                                              .storage = [] { return Locator::instance().find<StorageService>(); },
                                          }));
        if (!locator.isRegistered<VxServiceClientService>())
            return;
        const HomePinsStore *previous = ScopeRoot::current<HomePinsStore>();
        pins = scope->add(new HomePinsStore({
            .backend = locator.get<VxServiceClientService>(),
            .userId = userId,
            .map = previous ? previous->mapView() : HomePinsStore::MapView{},
        }));
        // Where the user's last map page was: the next one starts there.
        scope->add(new HomeMapCamera);
        // The pin viewed over the map: the public pins too.
        scope->add(new PinProvider(locator.get<VxServiceClientService>()));
    });
    if (!scope->signedIn())
        return scope;
    AppConfig::runOn(AppMode::client, [&] {
        scope->add(new PaymentProvider({
            .backend = locator.get<VxServiceClientService>(),
            .auth = locator.find<AuthService>(),
            .clientUrl = locator.call<ClientAppConfig>().clientUrl(),
        }));
        scope->add(new RequestProvider({.backend = locator.get<VxServiceClientService>(), .userId = userId}));
        addChatStores(*scope, locator);
        // Which links a user opened is theirs alone.
        scope->add(new LinkPreviewService(LinkPreviewService::Limits{}));
        // The user's voice messages, kept in that user's folder; a download still running when
        // the user leaves goes with the scope.
        scope->add(new VoiceMediaCache({
            .backendBase = locator.call<ClientAppConfig>().backendWeb(),
            .token = [auth = locator.find<BSAuthService>()] { return auth ? auth->accessToken() : QString(); },
            .userId = userId,
            .cacheRoot = PictureCache::defaultRoot(),
            .timeoutMs = int(TransferGuard::timeout().count()),
        }));
        addCommunityStores(*scope, locator);
        addProfileStores(scope, locator);
        if (pins)
            addMissionStores(scope, locator, pins);
    });
    return scope;
}

} // namespace

UserScope *buildUserScope(const std::optional<CurrentUser> &user, Locator &locator)
{
    return addUserStores(user ? new UserScope(*user) : new UserScope(QString()), locator);
}

UserScope *buildUserScope(const QString &userId, Locator &locator)
{
    return addUserStores(new UserScope(userId), locator);
}

ScopeFollower::ScopeFollower(AuthService *auth, Locator &locator, QObject *parent)
    : QObject(parent), m_auth(auth), m_locator(locator)
{
    connect(auth, &AuthStateSource::authStateChanged, this, &ScopeFollower::follow);
    // Always a fresh scope: one left by an earlier registration holds that one's services.
    ScopeHolder::instance().replace(buildUserScope(m_auth ? m_auth->currentUser() : std::nullopt, m_locator));
}

ScopeFollower::~ScopeFollower()
{
    ScopeHolder::instance().replace(nullptr);
}

void ScopeFollower::follow()
{
    const std::optional<CurrentUser> user = m_auth ? m_auth->currentUser() : std::nullopt;
    // A restored session names its user before the back end does; once the back end answers,
    // its user is the one that counts, also when it is another.
    const QString userId = user ? user->id() : m_auth ? m_auth->sessionUserId() : QString();
    UserScope *scope = ScopeRoot::scope();
    // A reload of the same user (new coins, a new photo) keeps the scope, which takes the new
    // values and tells its stores.
    if (scope && scope->userId() == userId) {
        scope->reloadUser(user);
        return;
    }
    ScopeHolder::instance().replace(user ? buildUserScope(user, m_locator) : buildUserScope(userId, m_locator));
}
