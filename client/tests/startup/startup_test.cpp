// SPDX-License-Identifier: MIT
// Start-up sequencing, deep links, the single-instance channel and the tray menu.
#include "core/deeplinks/deep_link_service.h"
#include "core/startup/app_initializer.h"
#include "core/startup/single_instance.h"
#include "core/window/window_controller.h"
#include "services/logger/logger.h"

#include <QCoro/QCoroTimer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QTemporaryDir>
#include <QUuid>
#include <QWindow>
#include <QtTest>

namespace {

QCoro::Task<> after(int ms, bool fail)
{
    // A local of the coroutine lives in its frame, so the timer survives the suspension below.
    QTimer t;
    t.setSingleShot(true);
    t.start(ms);
    // The failure comes after this wait, so it reaches the initializer through the awaited task
    // and not from the call that created it.
    co_await t;
    if (fail)
        throw std::runtime_error("step failed");
}

// Lets a test choose the link present at the start and emit later ones itself. The signal is
// delivered directly within the same thread, so the effect of send() can be checked on the next
// line.
class FakeSource : public DeepLinkSource {
public:
    std::optional<QUrl> initial;
    std::optional<QUrl> initialLink() const override { return initial; }
    void send(const QString &link) { emit linkReceived(QUrl(link)); }
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void completesOnceAfterLastStep_data();
    void completesOnceAfterLastStep();
    void completesWhenEveryStepEndsAtOnce();
    void deepLinkLocation_data();
    void deepLinkLocation();
    void deepLinksFollowOnlyOwnHostAndMountedView();
    void secondInstanceHandsOverItsLink();
    void linksOfEachHostWhenRunningAndWhenStarting_data();
    void linksOfEachHostWhenRunningAndWhenStarting();
    void socketAtTheOldSharedPlaceIsIgnored();
    void runtimeFolderIsPrivate();
    void oversizedOrSilentPeersAreDropped();
    void trayMenuShowsAndExits();
    void trayIconHoldsTheFilesSmallPictures();

private:
    QList<QByteArray> m_log;
};

void StartupTest::init()
{
    m_log.clear();
    // The sink keeps a pointer to this object, so it must be removed again once the test is over.
    logging::setSink([this](const QByteArray &line) { m_log << line; });
}

void StartupTest::cleanup()
{
    // Qt Test calls this after a failed test too, so the redirection does not outlast the test
    // that needed it.
    logging::resetSink();
}

void StartupTest::completesOnceAfterLastStep_data()
{
    QTest::addColumn<bool>("localizationFails");
    QTest::addColumn<bool>("userFails");
    QTest::addColumn<bool>("appInfoFails");
    // clang-format off
    QTest::newRow("all succeed") << false << false << false;
    QTest::newRow("session fails") << false << true << false;
    QTest::newRow("all fail") << true << true << true;
    // clang-format on
}

void StartupTest::completesOnceAfterLastStep()
{
    QFETCH(bool, localizationFails);
    QFETCH(bool, userFails);
    QFETCH(bool, appInfoFails);
    int deepLinksStarted = 0;
    AppInitializer::Steps steps;
    // The delays differ so that the steps end in another order than they are listed: side by side,
    // after 5, 15 and 30 ms.
    steps.initLocalization = [=] { return after(5, localizationFails); };
    steps.initializeUser = [=] { return after(30, userFails); };
    steps.initAppInfo = [=] { return after(15, appInfoFails); };
    steps.startDeepLinks = [&] { ++deepLinksStarted; };
    AppInitializer initializer(steps);
    // Both spies are attached before initialize() runs, so signals sent during its first stretch
    // are counted too.
    QSignalSpy completed(&initializer, &AppInitializer::completed);
    QSignalSpy notified(&initializer, &AppInitializer::notified);

    bool done = false;
    // Parameters, not captures: the lambda object is gone before the task ends.
    auto run = [](AppInitializer &init, bool &finished) -> QCoro::Task<> {
        co_await init.initialize();
        finished = true;
    }(initializer, done);
    // A QCoro task starts running at the call and returns at its first real wait, so these three
    // checks see the state while the steps are still pending.
    QVERIFY(!done);
    QVERIFY(initializer.externalAuthReady());
    QVERIFY(initializer.appLinksReady());
    // Waiting here spins the event loop, which the timers of the steps need in order to fire.
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    QVERIFY(initializer.value());
    QCOMPARE(completed.size(), 1);
    // The count is the same in every row: a failing step neither swallows a notification nor adds
    // one.
    QCOMPARE(notified.size(), 5);
    QCOMPARE(deepLinksStarted, 1);
    // The session step ended last; a failure of it is logged, not fatal.
    const bool anyLogged = !m_log.isEmpty();
    // Works both ways: a failure must leave something in the log, and a clean start must leave it
    // empty.
    QCOMPARE(anyLogged, localizationFails || userFails || appInfoFails);
}

void StartupTest::completesWhenEveryStepEndsAtOnce()
{
    // No step is set at all, so the initializer has to treat an unset step as finished.
    AppInitializer initializer(AppInitializer::Steps{});
    QSignalSpy completed(&initializer, &AppInitializer::completed);
    bool done = false;
    // Parameters, not captures: the lambda object is gone before the task ends.
    auto run = [](AppInitializer &init, bool &finished) -> QCoro::Task<> {
        co_await init.initialize();
        finished = true;
    }(initializer, done);
    // With nothing to wait for, the task may already have ended inside the call, which is why done
    // is not checked to be false first.
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    QCOMPARE(completed.size(), 1);
}

void StartupTest::deepLinkLocation_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected"); // empty: not followed
    // clang-format off
    QTest::newRow("payment return") << "https://app.tasklora.test/payment/success?orderId=42"
                                    << "/payment/success?orderId=42";
    QTest::newRow("no query") << "https://app.tasklora.test/home" << "/home";
    // Host names do not depend on letter case, and QUrl lowers them while parsing.
    QTest::newRow("host letter case") << "https://APP.tasklora.test/chat" << "/chat";
    QTest::newRow("other host") << "https://evil.test/payment/success?orderId=42" << "";
    // The host must match as a whole; comparing only its beginning would follow this link.
    QTest::newRow("look-alike host") << "https://app.tasklora.test.evil.test/home" << "";
    // %2B is an encoded plus sign. Decoded, it could be read as a blank when the query is parsed
    // again, and the token would change.
    QTest::newRow("encoded query kept") << "https://app.tasklora.test/newPassword?token=a%2Bb"
                                        << "/newPassword?token=a%2Bb";
    QTest::newRow("plain http to the client host") << "http://app.tasklora.test/home" << "/home";
    // The host is right, so the scheme alone refuses it: only http and https count as web links.
    QTest::newRow("other web scheme, client host") << "ftp://app.tasklora.test/home" << "";
    QTest::newRow("web link without a host") << "https:///home" << "";
    // The app's own scheme routes by its path, whatever the host.
    QTest::newRow("app scheme, client host") << "tasklora://app.tasklora.test/newPassword?token=t&login=l"
                                             << "/newPassword?token=t&login=l";
    QTest::newRow("app scheme, other host") << "tasklora://client.tasklora.test/newPassword?token=t"
                                            << "/newPassword?token=t";
    QTest::newRow("app scheme, no host") << "tasklora:///newPassword?token=t" << "/newPassword?token=t";
    QTest::newRow("app scheme, letter case") << "TaskLora://x.test/home" << "/home";
    // An empty path becomes the root, so the location is never an empty string that would read as
    // refused.
    QTest::newRow("app scheme, no path") << "tasklora://x.test" << "/";
    // clang-format on
}

void StartupTest::deepLinkLocation()
{
    QFETCH(QString, link);
    QFETCH(QString, expected);
    const auto location = DeepLinkService::locationFor(QUrl(link), QStringLiteral("app.tasklora.test"));
    QCOMPARE(location.value_or(QString()), expected);
}

void StartupTest::deepLinksFollowOnlyOwnHostAndMountedView()
{
    FakeSource source;
    source.initial = QUrl(QStringLiteral("https://other.test/home"));
    bool mounted = true;
    QStringList visited;
    // The hooks tell the service whether the view is up and carry out the navigation. Both capture
    // by reference, so flipping mounted later takes effect.
    DeepLinkService service(&source, QStringLiteral("app.tasklora.test"),
                            {[&] { return mounted; }, [&](const QString &l) { visited << l; }});
    service.start();
    QVERIFY(visited.isEmpty()); // the start link passes the same host check
    QCOMPARE(m_log.size(), 1);
    // Taking the line out empties the log again, so the next size check counts only what the
    // following link adds.
    QVERIFY(m_log.takeFirst().contains("Deep link refused: web link to another host"));

    source.send(QStringLiteral("https://app.tasklora.test/newPassword?token=SECRET"));
    QCOMPARE(visited, QStringList{QStringLiteral("/newPassword?token=SECRET")});
    QCOMPARE(m_log.size(), 1);
    // The logged address ends at the path. The query goes to the navigation in full but must not
    // appear in the log, since it can carry a token.
    QVERIFY(m_log.first().contains("Received deep link: https://app.tasklora.test/newPassword"));
    QVERIFY(!m_log.first().contains("SECRET"));

    mounted = false;
    source.send(QStringLiteral("https://app.tasklora.test/home"));
    // Still the one visit from before: a link that comes while the view is down is not navigated
    // to at that moment.
    QCOMPARE(visited.size(), 1);
}

void StartupTest::secondInstanceHandsOverItsLink()
{
    // A random key keeps the test from meeting a running client or a socket left by an earlier
    // run.
    const QString key = QStringLiteral("tasklora-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(key);
    QVERIFY(first.isFirstInstance());
    QSignalSpy focus(&first, &SingleInstance::focusRequested);

    // A second object with the same key plays the part of a second process.
    SingleInstance second(key);
    QVERIFY(!second.isFirstInstance());
    // The result is an error text, so an empty string means the link was handed over.
    QCOMPARE(second.focusRunningInstance(QStringLiteral("https://app.tasklora.test/chat")), QString());
    // The link travels over a socket and needs the event loop, so the signal cannot be expected at
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(focus.size(), 1, 5000);
    QCOMPARE(focus.first().first().toString(), QStringLiteral("https://app.tasklora.test/chat"));
}

void StartupTest::linksOfEachHostWhenRunningAndWhenStarting_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("running"); // handed over the socket, else a start argument
    QTest::addColumn<QString>("expected"); // empty: refused
    // clang-format off
    const struct { const char *name; QString link; QString expected; } hosts[] = {
        {"app scheme, configured host", "tasklora://app.tasklora.test/newPassword?token=SECRET&login=yacine",
         "/newPassword?token=SECRET&login=yacine"},
        {"app scheme, other host", "tasklora://client.tasklora.test/newPassword?token=SECRET&login=yacine",
         "/newPassword?token=SECRET&login=yacine"},
        {"app scheme, no host", "tasklora:///newPassword?token=SECRET&login=yacine",
         "/newPassword?token=SECRET&login=yacine"},
        {"web, configured host", "https://app.tasklora.test/newPassword?token=SECRET&login=yacine",
         "/newPassword?token=SECRET&login=yacine"},
        {"web, other host", "https://client.tasklora.test/newPassword?token=SECRET&login=yacine", ""},
        // A token with an encoded space survives the hand-over.
        {"web, configured host, encoded query", "https://app.tasklora.test/newPassword?token=SE%20CRET&login=yacine",
         "/newPassword?token=SE%20CRET&login=yacine"},
    };
    // clang-format on
    for (const auto &host : hosts) {
        // Each host gives two rows, one per way in, so the 6 entries make 12 rows that must agree
        // on the outcome.
        QTest::addRow("%s, running", host.name) << host.link << true << host.expected;
        QTest::addRow("%s, starting", host.name) << host.link << false << host.expected;
    }
}

// The link a mail program hands to the desktop: to the running client over the single-instance
// socket, or to a client that starts with it. A refused link is logged by its kind alone.
void StartupTest::linksOfEachHostWhenRunningAndWhenStarting()
{
    QFETCH(QString, link);
    QFETCH(bool, running);
    QFETCH(QString, expected);
    QStringList visited;
    const DeepLinkService::Hooks hooks{[] { return true; }, [&](const QString &l) { visited << l; }};
    const QString clientHost = QStringLiteral("app.tasklora.test");
    int focusRequests = 0;

    if (running) {
        const QString key = QStringLiteral("tasklora-test-") + QUuid::createUuid().toString(QUuid::Id128);
        SingleInstance first(key);
        QVERIFY(first.isFirstInstance());
        // Only the program name is given, so this source has no start link and all that arrives
        // comes from the socket.
        DeepLinkSourceImpl source({QStringLiteral("tasklora")});
        DeepLinkService service(&source, clientHost, hooks);
        service.start();
        // As the running client wires it: to the front first, then the link.
        connect(&first, &SingleInstance::focusRequested, this, [&](const QString &handed) {
            ++focusRequests;
            source.deliver(handed);
        });
        // As a second start hands its argument over.
        SingleInstance second(key);
        QVERIFY(!second.isFirstInstance());
        const auto argument = DeepLinkSourceImpl::linkFromArguments({QStringLiteral("tasklora"), link});
        QVERIFY(argument);
        // Full encoding keeps %20 as it is. The default form of toString() would turn it into a
        // blank, and the location would no longer match the expected one.
        QCOMPARE(second.focusRunningInstance(argument->toString(QUrl::FullyEncoded)), QString());
        QTRY_COMPARE_WITH_TIMEOUT(focusRequests, 1, 5000);
    } else {
        // The link stands behind an option, so it has to be found by what it is and not by its
        // position.
        DeepLinkSourceImpl source({QStringLiteral("tasklora"), QStringLiteral("--verbose"), link});
        QVERIFY(source.initialLink());
        // The view is not up yet when the service starts, so the start link has to be kept until
        // onHostMounted() is called.
        bool mounted = false;
        DeepLinkService service(&source, clientHost, {[&] { return mounted; }, hooks.navigate});
        service.start();
        QVERIFY(visited.isEmpty());
        // Set before the call below, so that the service finds the view mounted if it asks the
        // hook again.
        mounted = true;
        service.onHostMounted();
    }

    QCOMPARE(visited, expected.isEmpty() ? QStringList() : QStringList{expected});
    const QByteArray log = m_log.join('\n');
    // The refusal must be logged for exactly the rows that expect no visit, and for no others.
    QCOMPARE(log.contains("Deep link refused: web link to another host"), expected.isEmpty());
    // Covers accepted and refused links alike: neither the token nor the login may reach the log.
    QVERIFY2(!log.contains("SECRET") && !log.contains("yacine"), log.constData());
}

namespace {

// Points XDG_RUNTIME_DIR at a private folder for one test.
class PrivateRuntime {
public:
    PrivateRuntime() : m_saved(qgetenv("XDG_RUNTIME_DIR"))
    {
        // Only the owner may enter, because a folder open to others is passed over, as
        // runtimeFolderIsPrivate() checks.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
    }
    // Restoring in the destructor also covers a check that fails and returns early. It runs before
    // the members are destroyed, so the variable no longer points at the folder when that is
    // deleted.
    ~PrivateRuntime() { qputenv("XDG_RUNTIME_DIR", m_saved); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

} // namespace

void StartupTest::socketAtTheOldSharedPlaceIsIgnored()
{
    PrivateRuntime runtime;
    // Someone else's server under the name the client once used in the shared temp folder.
    const QByteArray user = qgetenv("USER") + qgetenv("USERNAME");
    // The name ends in the first 16 hex digits, or 8 bytes, of the SHA-256 of the user name.
    const QString oldName = QStringLiteral("tasklora-")
        + QString::fromLatin1(QCryptographicHash::hash(user, QCryptographicHash::Sha256).toHex().left(16));
    QLocalServer squatter;
    squatter.setSocketOptions(QLocalServer::WorldAccessOption);
    // On Unix a socket file left by a crashed run would make listen() fail, so it is cleared
    // first.
    QLocalServer::removeServer(oldName);
    QVERIFY(squatter.listen(oldName));

    // The key is a full path inside the runtime folder, so PrivateRuntime has to exist before any
    // instance with the default key is made.
    QCOMPARE(SingleInstance::defaultKey(),
             QDir(runtime.path()).absolutePath() + QStringLiteral("/tasklora-client.socket"));
    SingleInstance first;
    QVERIFY(first.isFirstInstance());
    QVERIFY(first.isListening());
    QSignalSpy focus(&first, &SingleInstance::focusRequested);
    SingleInstance second;
    QVERIFY(!second.isFirstInstance());
    QCOMPARE(second.focusRunningInstance(QStringLiteral("https://app.tasklora.test/newPassword?token=SECRET")),
             QString());
    QTRY_COMPARE_WITH_TIMEOUT(focus.size(), 1, 5000);
    QCOMPARE(focus.first().first().toString(), QStringLiteral("https://app.tasklora.test/newPassword?token=SECRET"));
    // Neither instance connected to the other server. The wait above has run the event loop, so a
    // connection would have been noticed by now.
    QVERIFY(!squatter.hasPendingConnections());
}

void StartupTest::runtimeFolderIsPrivate()
{
    // A runtime folder that others can enter is not used.
    QTemporaryDir open;
    // Opens the folder to group and others as well as to the owner.
    QFile::setPermissions(open.path(), QFileDevice::Permissions(0x7777));
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", open.path().toUtf8());
    const QString folder = SingleInstance::runtimeFolder();
    // Put back before the checks, since a failing one would leave the function with the variable
    // still changed.
    qputenv("XDG_RUNTIME_DIR", saved);
    // Refusing the open folder must not leave the client without one: another folder has to be
    // chosen.
    QVERIFY(!folder.isEmpty());
    QVERIFY(folder != QDir(open.path()).absolutePath());
    // Qt's own fallback is a folder in the temp directory named "runtime-" plus the user name;
    // that one must not be chosen either.
    QVERIFY(!folder.startsWith(QDir::tempPath() + QStringLiteral("/runtime-")));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Masks out the owner's rights, so that any right left to group or others makes the value
    // differ from none.
    QCOMPARE(QFile::permissions(folder) & others, QFileDevice::Permissions());
}

void StartupTest::oversizedOrSilentPeersAreDropped()
{
    PrivateRuntime runtime;
    SingleInstance first;
    QVERIFY(first.isFirstInstance());
    QSignalSpy focus(&first, &SingleInstance::focusRequested);

    QLocalSocket flood;
    flood.connectToServer(SingleInstance::defaultKey());
    QVERIFY(flood.waitForConnected(2000));
    // More than the longest line allowed and without a line end, so the receiver has to give up on
    // size and not wait for the rest.
    flood.write(QByteArray(SingleInstance::kMaxLineBytes + 1024, 'a'));
    flood.flush();
    QTRY_COMPARE_WITH_TIMEOUT(flood.state(), QLocalSocket::UnconnectedState, 5000);

    QLocalSocket silent;
    silent.connectToServer(SingleInstance::defaultKey());
    QVERIFY(silent.waitForConnected(2000));
    // This peer sends nothing at all, so only a time limit can close it; the wait leaves 10
    // seconds for that.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 10000);
    // Checked after both connections have ended: neither may count as a request to come to the
    // front.
    QCOMPARE(focus.size(), 0);
}

void StartupTest::trayMenuShowsAndExits()
{
    QWindow window;
    WindowController controller(&window);
    // The icon does not exist, and the menu has to be built all the same.
    controller.initTray(QStringLiteral(":/no/icon.png"));
    QVERIFY(controller.trayMenu());
    QStringList labels;
    for (QAction *a : controller.trayMenu()->actions())
        labels << a->text();
    // The order counts as well, since the first entry is triggered by its position further down.
    QCOMPARE(labels, (QStringList{QStringLiteral("Show App"), QStringLiteral("New tasklora"), QStringLiteral("Exit")}));

    QSignalSpy menuRequested(&controller, &WindowController::trayMenuRequested);
    controller.onTrayIconRightMouseDown();
    // A right press asks for nothing; the menu is requested by the other handler, which is called
    // next.
    QCOMPARE(menuRequested.size(), 0);
    controller.onTrayIconMouseDown();
    QCOMPARE(menuRequested.size(), 1);
    controller.trayMenu()->hide();

    QVERIFY(!window.isVisible());
    // The window has not been shown so far, so it is this entry that makes it visible.
    controller.trayMenu()->actions().at(0)->trigger();
    QVERIFY(window.isVisible());
}

// The tray shows the icon file's 16, 32 and 48 px pictures in full colour; the 256 px one (a PNG
// inside the file) is left out.
void StartupTest::trayIconHoldsTheFilesSmallPictures()
{
    // The icon is read from the source tree, so the variable has to be set for the run; otherwise
    // the existence check below fails.
    const QString file
        = qEnvironmentVariable("TASKLORA_SOURCE_DIR") + QStringLiteral("/client/assets/icons/tray_icon.ico");
    QVERIFY(QFile::exists(file));
    const QIcon icon = WindowController::trayIcon(file);
    // The exact list is compared, so a 256 px picture that slipped in would fail here, as would a
    // missing small one.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    for (const QSize &size : icon.availableSizes()) {
        const QImage picture = icon.pixmap(size).toImage();
        QCOMPARE(picture.size(), size);
        QVERIFY(picture.hasAlphaChannel());
        // 32 bits are 8 each for red, green, blue and alpha; a picture without alpha or with a
        // small palette would report fewer.
        QCOMPARE(picture.bitPlaneCount(), 32);
    }
    // A missing file gives a null icon, which the caller can test for.
    QVERIFY(WindowController::trayIcon(QStringLiteral(":/no/icon.ico")).isNull());
}

// Menus and icons need a full widget application, unlike tests that get by with a core one.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
