// SPDX-License-Identifier: MIT
// Walks the profile of the running client and writes what it shows.
#include "api_routes.h"
#include "apps/client/onboarding/onboarding_notifier.h"
#include "apps/client/profile/application/profile_provider.h"
#include "apps/client/profile/data/receipt_store.h"
#include "apps/client/router/default_router.h"
#include "apps/client/router/router_state.h"
#include "await_task.h"
#include "components/auth_image_provider.h"
#include "core/app/client_application.h"
#include "core/services/auth/auth_service.h"
#include "services/localization/localization_service.h"
#include "services/locator/default_dependencies.h"
#include "services/locator/locator.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

void copyTree(const QDir &from, const QDir &to)
{
    for (const QFileInfo &entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir()) {
            if (entry.fileName() == QLatin1String("envs"))
                continue;
            to.mkpath(entry.fileName());
            copyTree(QDir(entry.filePath()), QDir(to.filePath(entry.fileName())));
        } else {
            QFile::copy(entry.filePath(), to.filePath(entry.fileName()));
        }
    }
}

QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

void settle(int ms = 900)
{
    QTest::qWait(ms);
}

} // namespace

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("profile_gallery");
    QDir().mkpath(out);

    auto backend = testbackend::startSeededBackend();
    QTemporaryDir assets;
    copyTree(QDir(QStringLiteral(TASKLORA_SOURCE_DIR "/client/assets")), QDir(assets.path()));
    QDir(assets.path()).mkpath(QStringLiteral("envs"));
    QFile env(QDir(assets.path()).filePath(QStringLiteral("envs/.env")));
    env.open(QIODevice::WriteOnly);
    const QString base = backend->baseUrl();
    env.write(QStringLiteral("APP_MODE=client\nCLIENT_ID=\nbackendWeb=%1\nbackendWebSocket=%2/chat/ws/chats/\n"
                             "clientUrl=https://client.tasklora.test\ncloudFlareSiteKey=test-key\n")
                  .arg(base, QString(base).replace(QStringLiteral("http"), QStringLiteral("ws")))
                  .toUtf8());
    env.close();
    qputenv("USER", QByteArray("profile-gallery-") + QByteArray::number(QCoreApplication::applicationPid()));
    QTemporaryDir documents;
    ReceiptStore::setDocumentsFolder(documents.path());

    awaitTask(registerDefautDependencies());
    const auto storage = Locator::instance().get<StorageService>();
    for (const QString &seen :
         {OnboardingNotifier::globalKey, OnboardingNotifier::postLoginKey, OnboardingNotifier::afterLoginKey})
        awaitTask(storage->setBool(seen, true));

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    ClientApplication client(&view, assets.path(), {QStringLiteral("tasklora")});
    QTemporaryDir imageCache;
    if (client.start() != ClientApplication::StartResult::Running) {
        std::fprintf(stderr, "client did not start\n");
        return 1;
    }
    view.show();
    QTest::qWaitForWindowExposed(&view);
    RouterState *router = DefaultRouter::routerProvider().state();
    QTest::qWaitFor([&] { return !router->location().isEmpty(); }, 30000);

    auto auth = Locator::instance().get<AuthService>();
    // The authenticated pictures (the client's start does not install the provider yet).
    AuthImageProvider::install(
        view.engine(), base + QLatin1Char('/'), [auth] { return auth->accessToken(); }, imageCache.path());
    awaitTask(auth->login(AuthModel{QStringLiteral("amina"), QStringLiteral("Amina2024pass"), QStringLiteral("x")}));
    ProfileProvider *profile = ProfileProvider::instance();
    profile->discard();
    awaitTask([](ProfileProvider *p) -> QCoro::Task<bool> {
        co_await p->initCurrentUser();
        co_return true;
    }(profile));

    auto shoot = [&](const QString &name) {
        settle();
        view.grabWindow().save(QDir(out).filePath(name + QStringLiteral(".png")));
        std::printf("%s\n", qPrintable(name));
    };
    const QList<std::pair<QString, QString>> languages
        = {{QStringLiteral("en"), QStringLiteral("en_US")}, {QStringLiteral("ar"), QStringLiteral("ar_SA")}};
    for (const auto &[tag, locale] : languages) {
        awaitTask([](QString l) -> QCoro::Task<bool> {
            co_await LocalizationService::instance()->changeLanguage(l);
            co_return true;
        }(locale));
        for (int width : {1280, 800, 400}) {
            view.resize(width, width == 400 ? 820 : 800);
            const QString w = QString::number(width);
            if (width > 1024) {
                for (const char *location : {"/profile", "/profile/ratings", "/myWallet", "/payments_history"}) {
                    DefaultRouter::routerProvider().go(QString::fromLatin1(location));
                    shoot(tag + QLatin1Char('_') + w
                          + QString::fromLatin1(location).replace(QLatin1Char('/'), QLatin1Char('_')));
                }
            } else {
                for (const char *location : {"/profile", "/profile_details", "/profile_ratings", "/profile_myWallet",
                                             "/profile_paymentsHistory"}) {
                    DefaultRouter::routerProvider().go(QString::fromLatin1(location));
                    shoot(tag + QLatin1Char('_') + w
                          + QString::fromLatin1(location).replace(QLatin1Char('/'), QLatin1Char('_')));
                }
            }
        }
    }

    // The walk: a new name and photo, a receipt, then logout.
    awaitTask([](QString l) -> QCoro::Task<bool> {
        co_await LocalizationService::instance()->changeLanguage(l);
        co_return true;
    }(QStringLiteral("en_US")));
    view.resize(1280, 900);
    DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
    settle();
    QQuickItem *fullName = findNamed(view.contentItem(), QStringLiteral("fullNameField"));
    if (fullName) {
        const QPointF at = fullName->mapToScene(QPointF(fullName->width() / 2, fullName->height() - 20));
        QTest::mouseClick(&view, Qt::LeftButton, {}, at.toPoint());
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QStringLiteral("Amina Benali-Saidi"))
            QTest::keyClick(&view, c.toLatin1());
    }
    // The seeded number is international; the desktop form takes ten local digits.
    for (QQuickItem *item = view.contentItem(); item;) {
        QQuickItem *phone = findNamed(view.contentItem(), QStringLiteral("phoneField"));
        if (!phone)
            break;
        const QPointF at = phone->mapToScene(QPointF(phone->width() / 2, phone->height() - 20));
        QTest::mouseClick(&view, Qt::LeftButton, {}, at.toPoint());
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Delete);
        for (const QChar c : QStringLiteral("0555123456"))
            QTest::keyClick(&view, c.toLatin1());
        item = nullptr;
    }
    shoot(QStringLiteral("walk_1_name_typed"));
    if (QQuickItem *save = findNamed(view.contentItem(), QStringLiteral("saveProfileButton")))
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
    QTest::qWaitFor([&] { return profile->fullName() == QStringLiteral("Amina Benali-Saidi"); }, 10000);
    shoot(QStringLiteral("walk_2_saved"));
    std::printf("saved name: %s, updates sent: %d\n", qPrintable(profile->fullName()),
                int(backend->requestsTo(QStringLiteral("/users/1/user")).size()));
    profile->startUpdatePhotoFromFile(
        QStringLiteral(TASKLORA_SOURCE_DIR "/client/assets/content/images/go_worker.png"));
    QTest::qWaitFor([&] { return profile->hasPhoto(); }, 10000);
    settle(2500);
    shoot(QStringLiteral("walk_3_photo"));
    for (const auto &r : backend->requests())
        if (r.request.path.endsWith(QLatin1String("/download")))
            std::printf("picture %s -> %d\n", qPrintable(r.request.path), r.status);
    DefaultRouter::routerProvider().go(QStringLiteral("/payments_history"));
    settle();
    if (QQuickItem *receipt = findNamed(view.contentItem(), QStringLiteral("receiptButton")))
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          receipt->mapToScene(QPointF(receipt->width() / 2, receipt->height() / 2)).toPoint());
    settle(600);
    shoot(QStringLiteral("walk_4_receipt"));
    std::printf("receipts: %s\n", qPrintable(QDir(documents.path()).entryList(QDir::Files).join(QLatin1Char(' '))));
    if (QQuickItem *logout = findNamed(view.contentItem(), QStringLiteral("profileLogoutButton")))
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          logout->mapToScene(QPointF(logout->width() / 2, logout->height() / 2)).toPoint());
    shoot(QStringLiteral("walk_5_logout_confirm"));
    QTest::keyClick(&view, Qt::Key_Escape);
    profile->startLogout(true);
    QTest::qWaitFor([&] { return !auth->isConnected(); }, 10000);
    settle(1500);
    shoot(QStringLiteral("walk_6_logged_out"));
    std::printf("after logout: location=%s connected=%d\n", qPrintable(router->location()), int(auth->isConnected()));
    std::fflush(stdout);
    return 0;
}
