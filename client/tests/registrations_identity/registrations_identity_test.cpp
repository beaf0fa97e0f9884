// SPDX-License-Identifier: MIT
#include "app/scope_root.h"
#include "await_task.h"

#include "app/register_dependencies.h"
#include "app/root/app_bar_model.h"
#include "core/config/client_app_config.h"
#include "core/scope/user_scope.h"
#include "core/services/admin_repositories.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/identity_client_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "core/services/root_navigator_key.h"
#include "core/toast/toast_service.h"
#include "services/config/environment.h"
#include "services/locator/message_host_key.h"
#include "services/push/notification_service.h"
#include "services/storage/storage_service.h"

#include <QAbstractItemModelTester>
#include <QtTest>

// Registers the client's whole dependency set once and then checks which objects the locator hands
// out. initTestCase runs before every other slot, and the slots share the process-wide locator it
// fills, so none of them builds services of its own. Most checks compare raw addresses: two
// lookups under different types must lead to one object, because a second instance would hold its
// own session or settings. No slot signs anyone in, so the bars are checked in their signed-out
// state.
class RegistrationsIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The environment has to be loaded before registration: the back end address given here is
        // the one clientModeServices expects to find in the identity client.
        Environment::loadFromText(QStringLiteral("APP_MODE=client\nbackendWeb=http://127.0.0.1:5999\n"));
        awaitTask(registerDependencies({QStringList{QStringLiteral("tasklora")}, {}}));
    }

    void oneAuthServiceUnderEveryType()
    {
        Locator &locator = Locator::instance();
        AuthService *auth = locator.get<AuthService>().get();
        QVERIFY(auth);
        // The cast goes back to the concrete type before comparing, so the addresses match only if
        // the base-type registration holds this very object.
        QCOMPARE(dynamic_cast<AuthService *>(locator.get<BSAuthService>().get()), auth);
        QCOMPARE(dynamic_cast<AuthService *>(locator.get<AuthStateSource>().get()), auth);
        // Both arguments may be null here because the factory has to hand back the registered
        // service, not build another from them.
        QCOMPARE(AuthService::create(nullptr, nullptr), auth);
    }

    void clientModeServices()
    {
        Locator &locator = Locator::instance();
        QCOMPARE(dynamic_cast<ClientAppConfig *>(locator.get<AppConfig>().get()), locator.get<ClientAppConfig>().get());
        QCOMPARE(dynamic_cast<IdentityClientService *>(locator.get<IdentityRepository>().get()),
                 locator.get<IdentityClientService>().get());
        QCOMPARE(locator.get<IdentityClientService>()->identityClient().httpClient().baseUrl(),
                 QStringLiteral("http://127.0.0.1:5999"));
        QVERIFY(locator.isRegistered<StorageService>());
        QVERIFY(locator.isRegistered<MessageHostKey>());
        QVERIFY(locator.isRegistered<RootNavigatorKey>());
        QVERIFY(locator.isRegistered<DeepLinkService>());
        QCOMPARE(dynamic_cast<VxServiceClientService *>(locator.get<BackendRepository>().get()),
                 locator.get<VxServiceClientService>().get());
        QVERIFY(locator.isRegistered<BearerToken>());
        // The push service was initialised before the services that use it were built.
        QVERIFY(locator.get<NotificationService>());
    }

    // The bars read who is signed in from the scope that follows the session, and hear every
    // notification of it; toasts go to one service.
    void barsAndToastsAreWired()
    {
        Locator &locator = Locator::instance();
        QVERIFY(ScopeRoot::scope());
        QVERIFY(!ScopeRoot::scope()->signedIn());
        AppBarModel bar;
        // The testers watch the models from here on and report any breach of the model contract as
        // a test failure, also during the notification below.
        QAbstractItemModelTester destinationsTester(bar.destinations(),
                                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester notificationsTester(bar.notifications(),
                                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!bar.signedIn());
        QCOMPARE(bar.coins(), 0);
        QCOMPARE(bar.avatarPath(), QString());
        // The spy must exist before notifyListeners, or a signal emitted during that call would be
        // missed.
        QSignalSpy changed(&bar, &AppBarModel::changed);
        locator.get<AuthService>()->notifyListeners();
        QVERIFY(!changed.isEmpty());

        QVERIFY(locator.isRegistered<ToastService>());
        QCOMPARE(ToastService::instance(), locator.get<ToastService>().get());
        QCOMPARE(ToastService::create(nullptr, nullptr), ToastService::instance());
    }

    void repositoriesAreCreatedOnceOnFirstUse()
    {
        Locator &locator = Locator::instance();
        // Holding the shared pointer keeps the first repository alive, so the later comparison
        // cannot match a new object placed at a freed address.
        const std::shared_ptr<admin::MissionRepository> first = locator.get<admin::MissionRepository>();
        QVERIFY(dynamic_cast<admin::MissionRepositoryImpl *>(first.get()));
        QCOMPARE(locator.get<admin::MissionRepository>(), first);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(RegistrationsIdentityTest)
#include "registrations_identity_test.moc"
