// SPDX-License-Identifier: MIT
#include "register_dependencies.h"

#include "app/app_routes.h"
#include "app/client_voice_links.h"
#include "app/mission_chat_card.h"
#include "app/onboarding/onboarding_notifier.h"
#include "app/root/app_bar_model.h"
#include "app/scope_builder.h"
#include "app/scope_root.h"
#include "apps/client/authentication/presentation/sign_in_model.h"
#include "apps/client/community/community_navigation.h"
#include "apps/client/community/other_user_profile/backend_open_mission.h"
#include "apps/client/introVideo/intro_video_provider.h"
#include "apps/client/mission/application/mission_state_views.h"
#include "apps/client/profile/application/session_logout.h"
#include "core/config/admin_app_config.h"
#include "core/config/client_app_config.h"
#include "core/links/signed_in_profile.h"
#include "core/repositories/map_session_repository_impl.h"
#include "core/result/result_host.h"
#include "core/services/admin_repositories.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/identity_client_service.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "core/services/root_navigator_key.h"
#include "core/services/session_ended_hook.h"
#include "core/toast/toast_service.h"
#include "services/locator/default_dependencies.h"
#include "services/push/firebase_mobile_notification_service.h"
#include "services/storage/storage_service.h"

#include <QPointer>

QCoro::Task<> registerDependencies(RegistrationOptions options, Locator &locator)
{
    co_await registerDefautDependencies(locator);
    // The guided tours' and the intro video's flags: one holder each for the run, built at the
    // first registration over its storage; QML's singletons hand these out.
    if (!OnboardingNotifier::isInstalled())
        OnboardingNotifier::install(new OnboardingNotifier({.storage = locator.find<StorageService>()}));
    if (!IntroVideoProvider::isInstalled())
        IntroVideoProvider::install(new IntroVideoProvider({.storage = locator.find<StorageService>()}));
    locator.registerSingleton<RootNavigatorKey>(std::make_shared<RootNavigatorKey>());

    AppConfig::runOn(AppMode::admin, [&] { locator.registerSingleton<AppConfig>(std::make_shared<AdminAppConfig>()); });
    AppConfig::runOn(AppMode::client, [&] {
        auto config = std::make_shared<ClientAppConfig>();
        locator.registerSingleton<ClientAppConfig>(config);
        locator.registerSingleton<AppConfig>(config);
    });
    // Read once here and kept; nothing else uses them.
    AppConfig::clientId();
    AppConfig::clientSecret();

    // Its initialize() logs its own failures, so a missing messaging platform never stops the start.
    locator.registerSingletonAsync<NotificationService>([]() -> QCoro::Task<std::shared_ptr<NotificationService>> {
        auto service = std::make_shared<FirebaseMobileNotificationService>();
        co_await service->initialize();
        co_return service;
    });
    co_await locator.ensureAllReady();

    // The one bearer token: the authentication service sets it, every secured request reads it.
    auto bearer = std::make_shared<BearerToken>();
    locator.registerSingleton<BearerToken>(bearer);
    auto auth = std::make_shared<AuthService>(nullptr, bearer);
    locator.registerSingleton<AuthService>(auth);
    locator.registerSingleton<BSAuthService>(auth);
    locator.registerSingleton<AuthStateSource>(auth);
    registerSessionHolders(locator);

    auto identity = std::make_shared<IdentityClientService>();
    locator.registerSingleton<IdentityRepository>(identity);
    locator.registerSingleton<IdentityClientService>(identity);

    QString clientHost;
    AppConfig::runOn(AppMode::client, [&] { clientHost = locator.call<ClientAppConfig>().clientHost(); });
    auto *source = new DeepLinkSourceImpl(options.arguments);
    auto deepLinks = std::make_shared<DeepLinkService>(source, clientHost, std::move(options.deepLinkHooks));
    source->setParent(deepLinks.get());
    locator.registerSingleton<DeepLinkService>(deepLinks);

    auto facade = std::make_shared<VxServiceClientService>(bearer);
    locator.registerSingleton<VxServiceClientService>(facade);
    locator.registerSingleton<BackendRepository>(facade);
    registerSignInForms(locator);

    // Toasts for every feature; the root frame holds their one host.
    locator.registerSingleton<ToastService>(std::make_shared<ToastService>(nullptr));
    // Results, failures and confirmations that outlive their page: one dialog above the router.
    locator.registerSingleton<ResultHost>(std::make_shared<ResultHost>(nullptr));

    // The bars' logout closes the session, then every holder starts over.
    AppBarModel::setLogoutAction(
        [] { return logOutOfSession(QPointer<ChatSocketService>(ScopeRoot::current<ChatSocketService>())); });

    registerRepositories(locator);
    // The profile and report pages reach the community routes through their contract.
    locator.registerSingleton<CommunityRoutes>(std::make_shared<CommunityNavigationRoutes>());
    // A page shows another feature's view by its URL, never by its type.
    FeatureViews::install(AppRoutes::featureViews());

    AppConfig::runOn(AppMode::client, [&] {
        // The profile views and the conversations read the open mission store.
        locator.registerLazySingleton<OpenMissionSource>([] { return std::make_shared<MissionOpenMissionSource>(); });
        locator.registerLazySingleton<ChatMissionContext>(
            [] { return std::make_shared<MissionChatContext>(ScopeRoot::key()); });
        // Selecting a chat opens its mission for the chat's header and action card.
        locator.registerLazySingleton<ChatMissionSelection>(
            [] { return std::make_shared<MissionChatSelection>(ScopeRoot::key()); });
        // The conversation's header and action card read the open mission and act through it.
        locator.registerLazySingleton<ChatMissionCard>([] { return std::make_shared<MissionChatCard>(); });
        // The home map's add button hands the form a fresh position.
        locator.registerLazySingleton<NewMissionPlace>(
            [] { return std::make_shared<MissionDraftPlace>(ScopeRoot::key()); });
    });

    // The voice messages' plugin reaches the log and the user's voice cache through these.
    ClientVoiceLinks::ensureInstalled();

    // The signed-in user's stores live in one scope that follows the user; built last, from
    // everything above.
    locator.registerSingleton<ScopeFollower>(std::make_shared<ScopeFollower>(auth.get(), locator));
}

void registerRepositories(Locator &locator)
{
    // The administrator features' repositories have no operations; they only hold their place.
    locator.registerLazySingleton<admin::MissionRepository>(
        [] { return std::make_shared<admin::MissionRepositoryImpl>(); });
    locator.registerLazySingleton<admin::ChatRepository>([] { return std::make_shared<admin::ChatRepositoryImpl>(); });
    // The open mission read from the back end; the client's mission holder replaces it.
    locator.registerLazySingleton<OpenMissionSource>(
        [&locator] { return std::make_shared<BackendOpenMission>(locator.find<VxServiceClientService>()); });
    locator.registerLazySingleton<MapSessionRepository>([] { return std::make_shared<MapSessionRepositoryImpl>(); });
    locator.registerLazySingleton<admin::UsersRepository>(
        [] { return std::make_shared<admin::UsersRepositoryImpl>(); });
    locator.registerLazySingleton<admin::ReportedMissionRepository>(
        [] { return std::make_shared<admin::ReportedMissionRepositoryimpl>(); });
    locator.registerLazySingleton<admin::ManagementCoinsRepository>(
        [] { return std::make_shared<admin::ManagementCoinsRepositoryimpl>(); });
    locator.registerLazySingleton<admin::OtherpinRepository>(
        [] { return std::make_shared<admin::OtherpinRepositoryimpl>(); });
    locator.registerLazySingleton<admin::NotificationConfigRepository>(
        [] { return std::make_shared<admin::NotificationConfigRepositoryimp>(); });
}

void registerSignInForms(Locator &locator)
{
    // Resolved when a form is made, from what is registered then.
    SignInModel::setStoreDependencies([&locator] {
        return LoginNotifier::Dependencies{
            .auth = locator.find<AuthService>(),
            .backend = locator.find<VxServiceClientService>(),
            .loadProfile = []() -> QCoro::Task<> {
                // The scope of the user who just signed in is a fresh one.
                if (SignedInProfile *profile = ScopeRoot::current<SignedInProfile>())
                    co_await profile->load();
            },
        };
    });
}

void registerSessionHolders(Locator &locator)
{
    locator.registerSingleton<SessionEndedHook>(std::make_shared<SessionEndedHook>());
}
