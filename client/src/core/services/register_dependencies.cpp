// SPDX-License-Identifier: MIT
#include "register_dependencies.h"

#include "admin_repositories.h"
#include "apps/client/chat/application/chat_conversations.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/data/chat_repository.h"
#include "apps/client/profile/data/profile_repository.h"
#include "apps/client/request/data/request_repository.h"
#include "auth/auth_service.h"
#include "auth/facade_auth_calls.h"
#include "auth/identity_client_service.h"
#include "chat/chat_socket_service.h"
#include "facade/vx_service_client_service.h"
#include "core/config/admin_app_config.h"
#include "core/config/client_app_config.h"
#include "root_navigator_key.h"
#include "services/locator/default_dependencies.h"
#include "services/push/firebase_mobile_notification_service.h"

// Fills the locator with the client's services at start-up. The defaults, the configuration of the
// running mode and the push service come first, then the auth, identity, deep-link and facade
// services, then the chat services in client mode, and last the repositories. Later steps use what
// earlier ones made: the deep-link host comes from the client configuration, and the chat socket
// and the facade's auth calls take the auth and facade objects built before them. Lazy entries are
// given only a factory here.
QCoro::Task<> registerDependencies(RegistrationOptions options, Locator &locator)
{
    co_await registerDefautDependencies(locator);
    locator.registerSingleton<RootNavigatorKey>(std::make_shared<RootNavigatorKey>());

    AppConfig::runOn(AppMode::admin, [&] { locator.registerSingleton<AppConfig>(std::make_shared<AdminAppConfig>()); });
    AppConfig::runOn(AppMode::client, [&] {
        // One object goes in under both types, so code asking for AppConfig and code asking for
        // ClientAppConfig see the same configuration.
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

    // The same object answers for all three auth types below, so they share one state; separate
    // objects could disagree.
    auto auth = std::make_shared<AuthService>(nullptr);
    locator.registerSingleton<AuthService>(auth);
    locator.registerSingleton<BSAuthService>(auth);
    locator.registerSingleton<AuthStateSource>(auth);

    auto identity = std::make_shared<IdentityClientService>();
    locator.registerSingleton<IdentityRepository>(identity);
    locator.registerSingleton<IdentityClientService>(identity);

    // Stays empty in admin mode: ClientAppConfig is registered only in client mode, so its lookup
    // has to stay inside the same guard.
    QString clientHost;
    AppConfig::runOn(AppMode::client, [&] { clientHost = locator.call<ClientAppConfig>().clientHost(); });
    // The service's constructor needs the source, so the source starts without a parent and
    // becomes the service's QObject child afterwards, which ties its deletion to the service.
    auto *source = new DeepLinkSourceImpl(options.arguments);
    auto deepLinks = std::make_shared<DeepLinkService>(source, clientHost, std::move(options.deepLinkHooks));
    source->setParent(deepLinks.get());
    locator.registerSingleton<DeepLinkService>(deepLinks);

    auto facade = std::make_shared<VxServiceClientService>();
    locator.registerSingleton<VxServiceClientService>(facade);
    locator.registerSingleton<BackendRepository>(facade);
    locator.registerSingleton<AuthFacadeCalls>(std::make_shared<FacadeAuthCalls>(facade));

    AppConfig::runOn(AppMode::client, [&] {
        locator.registerSingleton<ChatSocketService>(std::make_shared<ChatSocketService>(ChatSessionAccess::of(auth.get())));
        // The open conversations, one holder per chat id, built from the services above.
        locator.registerSingleton<ChatConversations>(std::make_shared<ChatConversations>());
        // The chat-list state: the bars' unread total and the archive phases the conversations read.
        locator.registerLazySingleton<ChatProvider>(
            [] { return std::make_shared<ChatProvider>(ChatProvider::Dependencies::fromLocator()); });
        // The factory asks Locator::instance() and not the `locator` parameter, so ChatProvider
        // must be registered in that instance when the first request comes.
        locator.registerLazySingleton<ChatUnreadSource>([] { return Locator::instance().get<ChatProvider>(); });
        // The returned pointer shares ownership with the ChatProvider but points at its
        // ChatThreadPhases part, so holding the phases keeps the whole provider alive.
        locator.registerLazySingleton<ChatThreadPhases>([] {
            const auto provider = Locator::instance().get<ChatProvider>();
            return std::shared_ptr<ChatThreadPhases>(provider, static_cast<ChatThreadPhases *>(provider.get()));
        });
    });

    registerRepositories(locator);
}

// No mode guard surrounds these entries, so the admin and client repositories are registered in
// both modes. Each line only stores a factory, so their order does not matter.
void registerRepositories(Locator &locator)
{
    // The administrator features' repositories have no operations; they only hold their place.
    locator.registerLazySingleton<admin::MissionRepository>([] { return std::make_shared<admin::MissionRepositoryImpl>(); });
    locator.registerLazySingleton<admin::ChatRepository>([] { return std::make_shared<admin::ChatRepositoryImpl>(); });
    // A separate entry from admin::ChatRepository above: the namespace makes them two distinct
    // types.
    locator.registerLazySingleton<ChatRepository>([] { return std::make_shared<ChatRepositoryImpl>(); });
    locator.registerLazySingleton<ProfileRepository>([] { return std::make_shared<ProfileRepositoryImpl>(); });
    locator.registerLazySingleton<RequestRepository>([] { return std::make_shared<RequestRepositoryImpl>(); });
    locator.registerLazySingleton<admin::UsersRepository>([] { return std::make_shared<admin::UsersRepositoryImpl>(); });
    locator.registerLazySingleton<admin::ReportedMissionRepository>(
        [] { return std::make_shared<admin::ReportedMissionRepositoryimpl>(); });
    locator.registerLazySingleton<admin::ManagementCoinsRepository>(
        [] { return std::make_shared<admin::ManagementCoinsRepositoryimpl>(); });
    locator.registerLazySingleton<admin::OtherpinRepository>([] { return std::make_shared<admin::OtherpinRepositoryimpl>(); });
    locator.registerLazySingleton<admin::NotificationConfigRepository>(
        [] { return std::make_shared<admin::NotificationConfigRepositoryimp>(); });
}
