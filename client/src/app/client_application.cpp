// SPDX-License-Identifier: MIT
#include "client_application.h"

#include "app/onboarding/onboarding_notifier.h"
#include "app/register_dependencies.h"
#include "app/root_frame_tours.h"
#include "app/sign_out_notice.h"
#include "app/splash_screen.h"
#include "app/start_qml_preload.h"
#include "app/store_notice.h"
#include "apps/client/introVideo/intro_video_provider.h"
#include "auth/bearer_token.h"
#include "components/auth_image_provider.h"
#include "components/picture_cache.h"
#include "core/app/app_fonts.h"
#include "core/app/home_map_drawn_watch.h"
#include "core/app/qml_network_access.h"
#include "core/config/app_assets.h"
#include "core/config/client_app_config.h"
#include "core/deeplinks/deep_link_service.h"
#include "core/human_check/human_check_controller.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/identity_client_service.h"
#include "core/startup/app_initializer.h"
#include "core/startup/single_instance.h"
#include "core/toast/toast_service.h"
#include "core/translations/translation_catalog.h"
#include "core/window/window_controller.h"
#include "helpers/local_app_info.h"
#include "services/http/backend_repository.h"
#include "services/http/shared_network.h"
#include "services/localization/localization_service.h"
#include "services/locator/default_dependencies.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/logger/logger.h"
#include "services/push/notification_service.h"
#include "services/storage/master_key_provider.h"
#include "services/storage/secure_storage.h"
#include "services/storage/storage_service.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <utility>

namespace {
const QUrl kMainQml(QStringLiteral("qrc:/Tasklora/Client/qml/app/Main.qml"));
constexpr int kMinimumWidth = 360;
constexpr int kMinimumHeight = 560;
// Long enough to be read: it explains why the next start asks for the sign-in again.
constexpr int kUnwritableNoticeMs = 15000;
// Connections opened ahead to the back end: the session's user, then the home's lists side by side.
constexpr int kConnectionsAhead = 3;

DeepLinkService &deepLinks()
{
    return Locator::instance().call<DeepLinkService>();
}

// A push message, in the foreground or having opened the client: a success toast that
// closes itself after 5 s; absent texts are shown empty.
void taskloraNotificationHandler(const push::Notification &notification)
{
    tasklora::Logger::info(QStringLiteral("new notification"));
    ToastService::instance()->showSuccess(notification.title.value_or(QString()), notification.body.value_or(QString()),
                                          ToastService::defaultDurationMs);
}

void subscribeNotificationHandler()
{
    Locator &locator = Locator::instance();
    if (!locator.isRegistered<NotificationService>())
        return;
    NotificationService *service = locator.get<NotificationService>().get();
    // For the life of the process, like the service.
    QObject::connect(service, &NotificationService::onForegroundNotification, service, &taskloraNotificationHandler);
    QObject::connect(service, &NotificationService::onBackgroundNotificationOpenedApp, service,
                     &taskloraNotificationHandler);
}
} // namespace

ClientApplication::ClientApplication(QQuickView *view, QString assetsPath, QStringList arguments, QObject *parent)
    : QObject(parent), m_view(view), m_assetsPath(std::move(assetsPath)), m_arguments(std::move(arguments))
{
}

ClientApplication::~ClientApplication() = default;

QString ClientApplication::assetPath(const QString &relative) const
{
    return QDir(m_assetsPath).filePath(relative);
}

ClientApplication::StartResult ClientApplication::start()
{
    // The intro video needs a decoder for H.264; the ffmpeg back end has it built in.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    AppAssets::setFolder(m_assetsPath);

    m_singleInstance = std::make_unique<SingleInstance>();
    if (!m_singleInstance->isFirstInstance()) {
        std::printf("App is already running\n");
        const auto link = DeepLinkSourceImpl::linkFromArguments(m_arguments);
        // Encoded as it came: a decoded query (a "%20" turned into a space) would no longer
        // parse at the other end.
        const QString error
            = m_singleInstance->focusRunningInstance(link ? link->toString(QUrl::FullyEncoded) : QString());
        if (!error.isEmpty())
            std::printf("Error focusing running instance: %s\n", qPrintable(error));
        std::fflush(stdout);
        return StartResult::AlreadyRunning;
    }

    // The stored session's key read from the key service and the cipher loaded, each on a thread
    // of its own while the splash is made and drawn: the session's restore finds both ready
    // instead of doing them on the window's thread. Where asking the key service would first
    // launch a bus, the read waits for the first frame (begin).
    SecureStorage::prepareCipherAhead();
    if (MasterKeyProvider::asksWithoutLaunching(qgetenv("DBUS_SESSION_BUS_ADDRESS"))) {
        SecureStorage::readKeyAhead();
        m_keyReadAhead = true;
    }

    try {
        // The user's own settings (and the demo launcher's) can name another back end; they are
        // checked like the bundled ones.
        ClientAppConfig::loadSettings(assetPath(QStringLiteral("envs/.env")));
    } catch (const std::exception &e) {
        m_error = QString::fromUtf8(e.what());
        return StartResult::Failed;
    }

    // Narrower than a phone, nothing lays out sensibly.
    m_view->setMinimumSize(QSize(kMinimumWidth, kMinimumHeight));
    m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
    // The modules loaded on first use (voice messages) sit beside the assets, in data/qml.
    m_view->engine()->addImportPath(QDir::cleanPath(assetPath(QStringLiteral("../qml"))));
    {
        const ClientAppConfig config;
        QmlNetworkAccessFactory::install(
            m_view->engine(),
            {QUrl(config.backendWeb()), QUrl(config.backendServiceEndpoint()), QUrl(config.tileServer())});
        // Opened while the splash is drawn, so that the first requests, sent side by side, find
        // their connections (and handshakes) ready.
        HttpClient::preconnect(SharedNetwork::manager(), QUrl(config.backendServiceEndpoint()), kConnectionsAhead);
    }
    // As early as the engine can find the modules, when another core can read them meanwhile:
    // on a single core the reading only competes with the splash's first frame.
    if (QThread::idealThreadCount() > 1)
        m_startQml = std::make_unique<StartQmlPreload>(m_view->engine(), m_view->width());

    // Before any text is laid out, so the theme finds its families.
    AppFonts::load(assetPath(QStringLiteral("fonts")));

    m_catalog = std::make_unique<TranslationCatalog>();
    m_catalog->registerEngine(m_view->engine());
    m_catalog->setActiveLocale(LocalizationService::fallbackLocale());

    m_window = std::make_unique<WindowController>(m_view);
    connect(m_singleInstance.get(), &SingleInstance::focusRequested, this, [this](const QString &link) {
        m_window->showWindow();
        if (!link.isEmpty() && Locator::instance().isRegistered<DeepLinkService>())
            deepLinks().source()->deliver(link);
    });

    if (qEnvironmentVariableIsSet("TASKLORA_QUIT_AFTER_HOME_MAP")) {
        m_homeMapDrawn = std::make_unique<HomeMapDrawnWatch>(m_view, [window = m_window.get()] {
            std::printf("tasklora: home map drawn\n");
            std::fflush(stdout);
            // Not inside the frame that is being swapped.
            QTimer::singleShot(0, window, [window] { window->exitApp(); });
        });
    }

    showSplash();
    // The stores, the key service and the rest start once the splash is on screen: started
    // before, their loading held its first frame. A view nobody shows draws nothing, so then
    // they start at once.
    connect(m_view, &QQuickWindow::frameSwapped, this, &ClientApplication::begin,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(0, this, [this] {
        if (!m_view->isVisible())
            begin();
    });
    return StartResult::Running;
}

void ClientApplication::begin()
{
    if (m_running)
        return;
    if (!std::exchange(m_keyReadAhead, true))
        SecureStorage::readKeyAhead();
    m_running.emplace(run());
}

void ClientApplication::showSplash()
{
    QQuickItem *content = m_view->contentItem();
    m_splash = new SplashScreen(content);
    const auto fit = [splash = m_splash.data(), content] { splash->setSize(content->size()); };
    connect(content, &QQuickItem::widthChanged, m_splash, fit);
    connect(content, &QQuickItem::heightChanged, m_splash, fit);
    fit();
}

QCoro::Task<> ClientApplication::run()
{
    QPointer<ClientApplication> self(this);
    co_await registerDefautDependencies();
    if (!self)
        co_return;
    RegistrationOptions options;
    options.arguments = m_arguments;
    options.deepLinkHooks = {[this] { return m_viewShown; },
                             [](const QString &location) { DefaultRouter::routerProvider().go(location); }};
    co_await registerDependencies(std::move(options));
    if (!self)
        co_return;
    // Before the stored session is read: a refused one may already end at a cost.
    SignOutNotice::attach(Locator::instance().call<AuthService>().session(), this);
    // One manager for the back end's origin: sign-in, the API and the pictures share connections.
    Locator::instance().call<BackendRepository>().backendClient().httpClient().setNetworkAccessManager(
        SharedNetwork::manager());
    Locator::instance().call<IdentityClientService>().identityClient().httpClient().setNetworkAccessManager(
        SharedNetwork::manager());

    HumanCheckController::setSettingsSource([] {
        const ClientAppConfig &config = Locator::instance().call<ClientAppConfig>();
        HumanCheckSettings settings;
        settings.siteKey = config.cloudFlareSiteKey();
        settings.baseUrl = QUrl(config.clientUrl());
        settings.scriptUrl = QUrl(config.humanCheckScriptUrl());
        settings.pageLanguage = HumanCheckController::languageTag(LocalizationService::instance()->currentLocale());
        return settings;
    });

    LocalizationService *localization = LocalizationService::instance();
    // The translator follows the service before the view tree is rebuilt.
    connect(
        localization, &LocalizationService::localeChanged, m_catalog.get(),
        [catalog = m_catalog.get()](const QString &code) { catalog->setActiveLocale(code); }, Qt::DirectConnection);

    AppInitializer::Steps steps;
    steps.initLogger = [] {
        const logging::Level level = ClientAppConfig().defaultLogLevel();
        tasklora::Logger::init(QStringLiteral("tasklora-client"), level);
        vexworks::Logger::instance().setDefaultLevel(level);
    };
    steps.initLocalization = [localization] { return localization->init(); };
    steps.initializeUser = []() -> QCoro::Task<> { co_await Locator::instance().call<AuthService>().initializeUser(); };
    steps.initAppInfo = []() -> QCoro::Task<> { co_await LocalAppInfo::init(); };
    steps.startDeepLinks = [] { deepLinks().start(); };
    AppConfig::runOn(AppMode::client, [&steps] { steps.subscribeNotifications = &subscribeNotificationHandler; });
    m_initializer = std::make_unique<AppInitializer>(steps);
    co_await m_initializer->initialize();
    if (!self)
        co_return;
    showApplication();
}

void ClientApplication::showApplication()
{
    // The view's tree is begun once the loader has read the shell, so that making its first objects
    // does not hold the window's thread while the loader waits on that thread to set up a module
    // the shell imports; meanwhile the splash keeps turning.
    if (m_startQml && m_startQml->whenShellRead(this, [this] { showApplication(); }))
        return;
    QQmlEngine *engine = m_view->engine();
    engine->rootContext()->setContextProperty(QStringLiteral("translationCatalog"), m_catalog.get());
    // Pictures of the back end, fetched with the signed-in user's bearer token over the API's
    // connections, and kept on disk in that user's folder (emptied when the user signs out), so
    // that a picture seen once is read from disk, in this run and the next.
    AuthImageProvider *pictures = AuthImageProvider::install(
        engine, Locator::instance().call<AppConfig>().backendServiceEndpoint(),
        [bearer = Locator::instance().find<BearerToken>()] { return bearer ? bearer->value() : QString(); },
        PictureCache::defaultRoot(),
        [auth = Locator::instance().find<AuthService>()] {
            const std::optional<CurrentUser> user = auth ? auth->currentUser() : std::nullopt;
            return user ? user->id() : QString();
        });
    pictures->shareNetwork(SharedNetwork::manager());
    // Before the first frame exists, so that its first route change already looks for a tour.
    RootFrameTours::attach(OnboardingNotifier::onboardingProvider());
    m_view->setSource(kMainQml);
    // In the same turn as the main view, so that no frame shows neither.
    delete m_splash;
    if (m_view->status() == QQuickView::Error) {
        for (const auto &e : m_view->errors())
            tasklora::Logger::error(e.toString());
        return;
    }
    if (Locator::instance().isRegistered<MessageHostKey>())
        Locator::instance().call<MessageHostKey>().setCurrentContext(m_view->rootObject());
    m_viewShown = true;
    m_window->initTray(assetPath(QStringLiteral("icons/tray_icon.ico")));
    m_introVideo.emplace(IntroVideoProvider::introVideoProvider().init());
    // The sign-in page shown: its request, the user's and the home's lists find connections open.
    connect(DefaultRouter::routerProvider().state(), &RouterState::changed, this, [this] {
        const bool signingIn = DefaultRouter::routerProvider().state()->path() == QLatin1String("/login");
        if (signingIn && !m_onSignIn)
            HttpClient::preconnect(SharedNetwork::manager(),
                                   QUrl(Locator::instance().call<AppConfig>().backendServiceEndpoint()),
                                   kConnectionsAhead);
        m_onSignIn = signingIn;
    });
    DefaultRouter::routerProvider().start(QStringLiteral("/"));
    // The first page is made; the engine's cache keeps what was loaded.
    m_startQml.reset();
    // A start link is routed once the view exists.
    deepLinks().onHostMounted();
    // The client still works; the user learns now that a sign-in ends with this run, or that
    // what the store held was lost.
    const std::shared_ptr<StorageService> storage = Locator::instance().find<StorageService>();
    if (!storage)
        return;
    const StoreNotice::AtStart notice = StoreNotice::atStart(Locator::instance().call<AuthService>().isConnected(),
                                                             storage->isUnwritable(), storage->valuesLost());
    if (notice.kind == StoreNotice::AtStart::Kind::valuesLost) {
        ResultDialog dialog = SignOutNotice::dialogFor(Session::SignOutLoss::otherValues);
        dialog.title = notice.title;
        dialog.message = notice.details;
        ResultHost::instance()->show(dialog);
    } else if (notice.kind == StoreNotice::AtStart::Kind::unwritable)
        ToastService::instance()->showError(notice.title, notice.details, kUnwritableNoticeMs);
}
