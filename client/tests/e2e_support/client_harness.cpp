// SPDX-License-Identifier: MIT
#include "client_harness.h"

#include "api_routes.h"
#include "app/client_application.h"
#include "app/onboarding/onboarding_notifier.h"
#include "apps/client/payment/presentation/receipt_printer.h"
#include "await_task.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/toast/toast_service.h"
#include "map/map_marker_layer.h"
#include "services/localization/localization_service.h"
#include "services/locator/default_dependencies.h"
#include "services/locator/locator.h"
#include "services/session/authentication_token.h"
#include "services/session/session.h"
#include "services/session/stored_session.h"
#include "services/storage/storage_service.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickView>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace e2e {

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

QStringList stubChallengeSettings()
{
    return {QStringLiteral("cloudFlareSiteKey=test-key"), QStringLiteral("humanCheckScriptUrl=%1/human-check/api.js")};
}

QStringList backendMapSettings()
{
    return {QStringLiteral("tileServer=%1"), QStringLiteral("geocodingServer=%1")};
}

QQuickItem *findVisible(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (match(child))
            return child;
        if (QQuickItem *found = findVisible(child, match))
            return found;
    }
    return nullptr;
}

QQuickItem *findVisible(QQuickItem *root, const QString &name)
{
    return findVisible(root, [&name](QQuickItem *item) { return item->objectName() == name; });
}

QQuickItem *findAny(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findAny(child, name))
            return found;
    }
    return nullptr;
}

QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool bringIntoView(QQuickItem *item)
{
    if (!item || !item->window())
        return false;
    const QPointF centre(item->width() / 2, item->height() / 2);
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        const qreal y = item->mapToItem(up, centre).y();
        if (y >= 0 && y <= up->height())
            continue;
        const qreal top = up->property("originY").toReal();
        const qreal bottom = top + std::max<qreal>(0, up->property("contentHeight").toReal() - up->height());
        const qreal wanted = up->property("contentY").toReal() + y - up->height() / 2;
        up->setProperty("contentY", std::clamp(wanted, top, bottom));
    }
    QPointer<QQuickItem> alive(item);
    QCoreApplication::processEvents();
    if (!alive || !item->window())
        return false;
    const QPointF at = item->mapToScene(centre);
    return at.x() >= 0 && at.y() >= 0 && at.x() < item->window()->width() && at.y() < item->window()->height();
}

bool clickItem(QQuickItem *item)
{
    if (!bringIntoView(item))
        return false;
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centreOf(item));
    return true;
}

int markerClearOfControls(const MapMarkerLayer *layer, QPointF *at)
{
    const QRectF free = layer->popupArea().adjusted(40, 80, -40, -40);
    for (const auto &m : layer->shownMarkers()) {
        const QPointF p = m.anchor - QPointF(0, 20);
        const MapMarkerLayer::Hit hit = layer->hitAt(p);
        if (free.contains(p) && hit.kind == MapMarkerLayer::Hit::Marker) {
            *at = p;
            return hit.index;
        }
    }
    return -1;
}

bool popupsGone(QQuickWindow *window)
{
    // The overlay also holds items parked there for good: a popup shows as a visible child.
    for (QQuickItem *layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay") || !layer->isVisible())
            continue;
        const auto shown = layer->childItems();
        if (std::any_of(shown.begin(), shown.end(), [](QQuickItem *item) { return item->isVisible(); }))
            return false;
    }
    return true;
}

void dismissToasts()
{
    ToastService *service = ToastService::instance();
    const QList<ToastModel::Toast> shown = service->toasts()->toasts();
    for (const ToastModel::Toast &toast : shown)
        service->dismiss(toast.id);
}

// --- QML script warnings ---------------------------------------------------------------------------

namespace {

// Qt Test's handler, under which failOnQmlScriptWarning was put.
QtMessageHandler qtTestMessageHandler = nullptr;

const QRegularExpression &qmlScriptWarning()
{
    static const QRegularExpression pattern(QStringLiteral("\\.qml:\\d+: "));
    return pattern;
}

// Qt Test forgets what failOnWarning asked for after each test function, and an e2e test
// function starts no harness of its own: the warning arms it for the function running now, just
// before Qt Test reads it, so an ignoreMessage still wins.
void failOnQmlScriptWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (type == QtWarningMsg && app && QThread::currentThread() == app->thread()
        && message.contains(qmlScriptWarning()))
        QTest::failOnWarning(qmlScriptWarning());
    if (qtTestMessageHandler)
        qtTestMessageHandler(type, context, message);
}

} // namespace

void failEveryTestOnQmlScriptWarnings()
{
    // Only inside a run of Qt Test, and once: galleries and benches use the harness too.
    if (qtTestMessageHandler || !QTest::currentTestFunction())
        return;
    qtTestMessageHandler = qInstallMessageHandler(failOnQmlScriptWarning);
}

// --- ClientHarness -----------------------------------------------------------------------------------

ClientHarness::ClientHarness() = default;

ClientHarness::~ClientHarness()
{
    // The client's end, in the order of the product's exit, then the back end it spoke to: the
    // window and its engine, the last user's scope (stores, chat sockets, their network
    // managers and replies), the process-wide services with their network managers; the back
    // end last, so that no connection of the client meets a server gone.
    stop();
    ScopeHolder::instance().clear();
    Locator::instance().reset();
    m_backend.reset();
}

bool ClientHarness::fail(const QString &why)
{
    m_error = why;
    return false;
}

QString ClientHarness::baseUrl() const
{
    return m_backend ? m_backend->baseUrl() : QString();
}

bool ClientHarness::prepare(const ClientSetup &setup)
{
    failEveryTestOnQmlScriptWarnings();
    m_backend = testbackend::startSeededBackend();
    if (!m_backend)
        return fail(QStringLiteral("the test back end did not start"));
    if (!m_data.isValid())
        return fail(QStringLiteral("no folder for the assets: ") + m_data.errorString());

    // The client's own start reads its settings from the asset folder.
    QString source = qEnvironmentVariable("TASKLORA_SOURCE_DIR");
#ifdef TASKLORA_E2E_SOURCE_DIR
    if (source.isEmpty())
        source = QStringLiteral(TASKLORA_E2E_SOURCE_DIR);
#endif
    if (!QDir(m_data.path()).mkpath(QStringLiteral("assets")))
        return fail(QStringLiteral("cannot make the assets folder"));
    copyAssets(QDir(source + QStringLiteral("/client/assets")), QDir(assetsPath()));
    // The printer library is loaded from where the build writes it beside the application library.
    ReceiptPrinter::setFolder(QStringLiteral(TASKLORA_E2E_DATA_DIR));
    if (!QDir(assetsPath()).mkpath(QStringLiteral("envs")))
        return fail(QStringLiteral("cannot make the settings folder"));
    // The modules the client loads on first use, where it looks for them: beside its assets.
    if (!QFile::link(QStringLiteral(TASKLORA_QML_DIR), m_data.filePath(QStringLiteral("qml"))))
        return fail(QStringLiteral("cannot link the modules' folder"));
    QFile env(QDir(assetsPath()).filePath(QStringLiteral("envs/.env")));
    if (!env.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write ") + env.fileName());
    const QString base = m_backend->baseUrl();
    const QString client = setup.clientAddress ? setup.clientAddress(base) : base;
    if (client.isEmpty())
        return fail(QStringLiteral("no address for the client"));
    QString text = QStringLiteral("APP_MODE=client\nCLIENT_ID=\nbackendWeb=%1\nbackendWebSocket=%2/chat/ws/chats/\n"
                                  "clientUrl=https://client.tasklora.test\n")
                       .arg(client, QString(client).replace(QStringLiteral("http"), QStringLiteral("ws")));
    for (const QString &line : setup.settings)
        text += QString(line).replace(QStringLiteral("%1"), base) + QLatin1Char('\n');
    env.write(text.toUtf8());
    env.close();

    // The single-instance socket's folder: private (0700), as the client asks of it.
    if (!m_runtime.isValid()
        || !QFile::setPermissions(m_runtime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return fail(QStringLiteral("no private runtime folder"));
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    // The preferences (the chosen language above all) stay in this run: a language switched by
    // one test must not start the next run, or another test on this machine, in it.
    const QString config = m_runtime.filePath(QStringLiteral("config"));
    if (!QDir().mkpath(config))
        return fail(QStringLiteral("no private preferences folder"));
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    // The pictures and voice messages kept on disk too: a later run must fetch its own.
    const QString cache = m_runtime.filePath(QStringLiteral("cache"));
    if (!QDir().mkpath(cache))
        return fail(QStringLiteral("no private cache folder"));
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    if (!setup.instanceName.isEmpty())
        qputenv("USER", setup.instanceName.toUtf8() + '-' + QByteArray::number(QCoreApplication::applicationPid()));
    return true;
}

bool ClientHarness::start(const StartOptions &options)
{
    if (!m_backend)
        return fail(QStringLiteral("start() before prepare()"));
    awaitTask(registerDefautDependencies());
    const auto storage = Locator::instance().get<StorageService>();
    if (options.toursSeen) {
        for (const QString &seen :
             {OnboardingNotifier::globalKey, OnboardingNotifier::postLoginKey, OnboardingNotifier::afterLoginKey})
            awaitTask(storage->setBool(seen, true));
    }
    for (const QString &seen : options.alsoSeen)
        awaitTask(storage->setBool(seen, true));
    if (!options.storedSessionLogin.isEmpty()) {
        StoredSession stored{
            {m_backend->issueToken(options.storedSessionLogin), QStringLiteral("refresh-1"), QStringLiteral("bearer")},
            {}};
        if (options.storedUserId) {
            for (const testbackend::Json &user : m_backend->data()["users"]) {
                if (user.value("login", std::string()) == options.storedSessionLogin.toStdString())
                    stored.userId = QString::fromStdString(user.value("id", std::string()));
            }
            if (stored.userId.isEmpty())
                return fail(QStringLiteral("no seeded user ") + options.storedSessionLogin);
        }
        awaitTask(storage->writeKey(Session::storageKey(), QString::fromUtf8(stored.toJson())));
    }

    m_view = std::make_unique<QQuickView>();
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(options.size);
    if (options.beforeStart)
        options.beforeStart(m_view.get());
    m_app = std::make_unique<ClientApplication>(m_view.get(), assetsPath(), QStringList{QStringLiteral("tasklora")});
    if (m_app->start() != ClientApplication::StartResult::Running)
        return fail(QStringLiteral("the client did not start: ") + m_app->errorString());
    if (options.beforeShown)
        options.beforeShown(m_view.get());
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return fail(QStringLiteral("the window was not shown"));
    // Clicks land where the items are only once the window keeps the size asked for.
    if (!QTest::qWaitFor([this, &options] { return m_view->width() == options.size.width(); }, 10000))
        return fail(QStringLiteral("the window is %1 px wide, not %2").arg(m_view->width()).arg(options.size.width()));
    // The client registers its services once its splash is drawn; the process's router takes
    // the authentication state when first asked for, so not before.
    if (!QTest::qWaitFor([] { return Locator::instance().isRegistered<AuthStateSource>(); }, 30000))
        return fail(QStringLiteral("the client registered no services"));
    RouterState *router = DefaultRouter::routerProvider().state();
    if (!QTest::qWaitFor([router] { return !router->location().isEmpty(); }, 30000))
        return fail(QStringLiteral("the router has no location"));
    return true;
}

bool ClientHarness::startSignedIn(const QString &login, StartOptions options)
{
    options.storedSessionLogin = login;
    if (!start(options))
        return false;
    RouterState *router = DefaultRouter::routerProvider().state();
    if (!QTest::qWaitFor([router] { return router->path() == QLatin1String("/home"); }, 30000))
        return fail(QStringLiteral("the client is at %1, not at /home").arg(router->path()));
    // Looked up each time: until this run registers its own, the locator may still hand out the
    // service of a run before, signed out.
    if (!QTest::qWaitFor([] { return Locator::instance().get<AuthService>()->isConnected(); }, 10000))
        return fail(login + QStringLiteral("'s stored session did not sign in"));
    return true;
}

bool ClientHarness::signIn(const QString &login)
{
    const auto auth = Locator::instance().get<AuthService>();
    try {
        const AppView granted
            = awaitTask(auth->login(AuthModel{login, testbackend::seededPassword(login), QStringLiteral("passed")}));
        if (granted != AppView::client)
            return fail(login + QStringLiteral(" was not signed in"));
    } catch (const std::exception &refused) {
        return fail(login + QStringLiteral(" was refused: ") + QString::fromUtf8(refused.what()));
    }
    return true;
}

void ClientHarness::switchLanguage(const QString &locale)
{
    awaitTask(LocalizationService::instance()->changeLanguage(locale));
}

void ClientHarness::stop()
{
    m_app.reset();
    m_view.reset();
}

QQuickItem *ClientHarness::item(const QString &name) const
{
    return m_view ? findVisible(m_view->contentItem(), name) : nullptr;
}

QQuickItem *ClientHarness::anyItem(const QString &name) const
{
    return m_view ? findAny(m_view->contentItem(), name) : nullptr;
}

bool ClientHarness::click(const QString &name)
{
    QQuickItem *target = item(name);
    if (!target)
        return false;
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(target));
    return true;
}

// --- Galleries ---------------------------------------------------------------------------------------

void settle(QQuickWindow &window, int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
}

bool drawFrames(QQuickWindow &window, int count)
{
    for (int i = 0; i < count; ++i) {
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.update();
        if (!swapped.wait(10000))
            return false;
    }
    QCoreApplication::processEvents();
    return true;
}

void shootIfAsked(QQuickWindow &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("TASKLORA_SHOTS");
    if (folder.isEmpty())
        return;
    if (!drawFrames(window))
        qWarning("shootIfAsked: no frame came for %s", qPrintable(name));
    window.grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

ShotFolder::ShotFolder(int argc, char **argv, const QString &fallback)
    : m_folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : fallback)
{
    QDir().mkpath(m_folder);
}

bool ShotFolder::shoot(QQuickWindow &window, const QString &name, int settleMs)
{
    settle(window, settleMs);
    const QString file = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    const bool saved = window.grabWindow().save(file);
    if (saved)
        ++m_written;
    std::printf("%s\n", qPrintable(file));
    std::fflush(stdout);
    return saved;
}

} // namespace e2e
