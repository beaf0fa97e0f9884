// SPDX-License-Identifier: MIT
// Shows locations of the running client, signed in as a seeded user, and writes what it shows.
#include "api_routes.h"
#include "apps/client/onboarding/onboarding_notifier.h"
#include "apps/client/router/default_router.h"
#include "apps/client/router/router_state.h"
#include "await_task.h"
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

void copyAssets(const QDir &from, const QDir &to)
{
    for (const QFileInfo &entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir()) {
            if (entry.fileName() == QLatin1String("envs"))
                continue;
            to.mkpath(entry.fileName());
            copyAssets(QDir(entry.filePath()), QDir(to.filePath(entry.fileName())));
        } else {
            QFile::copy(entry.filePath(), to.filePath(entry.fileName()));
        }
    }
}

QString passwordOf(const QString &login)
{
    if (login == QLatin1String("amina"))
        return QStringLiteral("Amina2024pass");
    if (login == QLatin1String("yacine"))
        return QStringLiteral("Yacine2024pass");
    return QStringLiteral("DemoPass123");
}

QCoro::Task<bool> switchLanguage(QString locale)
{
    co_await LocalizationService::instance()->changeLanguage(locale);
    co_return true;
}

} // namespace

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: screen_gallery <out-dir> <login> <location>...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString login = QString::fromLocal8Bit(argv[2]);
    QStringList locations;
    for (int i = 3; i < argc; ++i)
        locations << QString::fromLocal8Bit(argv[i]);
    QDir().mkpath(out);

    auto backend = testbackend::startSeededBackend();
    QTemporaryDir assets;
    copyAssets(QDir(QStringLiteral(TASKLORA_SOURCE_DIR "/client/assets")), QDir(assets.path()));
    QDir(assets.path()).mkpath(QStringLiteral("envs"));
    QFile env(QDir(assets.path()).filePath(QStringLiteral("envs/.env")));
    env.open(QIODevice::WriteOnly);
    const QString base = backend->baseUrl();
    env.write(QStringLiteral("APP_MODE=client\nCLIENT_ID=\nbackendWeb=%1\nbackendWebSocket=%2/chat/ws/chats/\n"
                             "clientUrl=https://client.tasklora.test\ncloudFlareSiteKey=test-key\n"
                             "tileServer=%1\ngeocodingServer=%1\n")
                  .arg(base, QString(base).replace(QStringLiteral("http"), QStringLiteral("ws")))
                  .toUtf8());
    env.close();

    awaitTask(registerDefautDependencies());
    const auto storage = Locator::instance().get<StorageService>();
    for (const QString &seen :
         {OnboardingNotifier::globalKey, OnboardingNotifier::postLoginKey, OnboardingNotifier::afterLoginKey})
        awaitTask(storage->setBool(seen, true));

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    ClientApplication client(&view, assets.path(), {QStringLiteral("tasklora")});
    if (client.start() != ClientApplication::StartResult::Running) {
        std::fprintf(stderr, "client did not start\n");
        return 1;
    }
    view.show();
    QTest::qWaitForWindowExposed(&view);
    RouterState *router = DefaultRouter::routerProvider().state();
    QTest::qWaitFor([&] { return !router->location().isEmpty(); }, 30000);
    auto auth = Locator::instance().get<AuthService>();
    awaitTask(auth->login(AuthModel{login, passwordOf(login), QStringLiteral("x")}));

    for (const auto &[tag, locale] : QList<std::pair<QString, QString>>{{QStringLiteral("en"), QStringLiteral("en_US")},
                                                                      {QStringLiteral("ar"), QStringLiteral("ar_SA")}}) {
        awaitTask(switchLanguage(locale));
        for (int width : {1280, 800, 400}) {
            view.resize(width, width == 400 ? 820 : 800);
            for (const QString &location : locations) {
                DefaultRouter::routerProvider().go(location);
                QTest::qWait(1500);
                QString name = location;
                name.replace(QLatin1Char('/'), QLatin1Char('_'));
                const QString file = QDir(out).filePath(tag + QLatin1Char('_') + QString::number(width) + name + ".png");
                view.grabWindow().save(file);
                std::printf("%s\n", qPrintable(file));
            }
        }
    }
    std::fflush(stdout);
    return 0;
}
