// SPDX-License-Identifier: MIT
#include "core/config/admin_app_config.h"
#include "core/config/client_app_config.h"
#include "core/config/firebase_env.h"
#include "core/config/value_constants.h"
#include "services/config/environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Pins down how settings text becomes configuration values and which addresses are refused.
// Environment is state shared by the whole process: loadFromText replaces what was loaded before,
// while overlay lays a file over it, so the tests load their own text first and do not rely on
// their order. The config objects read through to that state, which is why one object can be
// checked across several loads. Tests that touch the user's settings file or TASKLORA_SETTINGS
// clear them again, since both outlast a single test. The last tests compare tables and sources
// with the pictures built into the program.
class ConfigValuesTest : public QObject {
    Q_OBJECT

private slots:
    void gettersThrowBeforeTheEnvironmentIsLoaded()
    {
        // Whatever ran before: this reads the state before any load.
        Environment::reset();
        QVERIFY(!Environment::isInitialized());
        // Building a config without an environment is allowed; it is the getters that throw.
        const ClientAppConfig config;
        QVERIFY_THROWS_EXCEPTION(NotInitializedError, config.backendWeb());
        QVERIFY_THROWS_EXCEPTION(NotInitializedError, AdminAppConfig().backendServiceEndpoint());
        // Names need no environment.
        QCOMPARE(config.appName(), QStringLiteral("tasklora-client"));
        QCOMPARE(AdminAppConfig().appName(), QStringLiteral("tasklora-admin"));
    }

    void defaultsWhenKeysAreAbsent()
    {
        // APP_MODE is the only key, so the values below are the built-in defaults.
        Environment::loadFromText(QStringLiteral("APP_MODE=client\n"));
        const ClientAppConfig config;
        QCOMPARE(config.backendWeb(), QStringLiteral("http://127.0.0.1:5000"));
        QCOMPARE(config.backendServiceEndpoint(), QStringLiteral("http://127.0.0.1:5000"));
        QCOMPARE(AdminAppConfig().backendServiceEndpoint(), QStringLiteral("http://127.0.0.1:5000"));
        QCOMPARE(config.backendChatWebSocket(), QStringLiteral("ws://127.0.0.1:5000/chat/ws/chats/"));
        QCOMPARE(config.clientUrl(), QStringLiteral("http://127.0.0.1"));
        QCOMPARE(config.clientHost(), QStringLiteral("127.0.0.1"));
        QCOMPARE(config.cloudFlareSiteKey().size(), 24);
        // Without a key of its own the tile server follows backendWeb, so moving the back end
        // moves the tiles too. deploymentSettings checks the same rule with a remote address.
        QCOMPARE(config.tileServer(), config.backendWeb());
        QCOMPARE(config.geocodingServer(), QStringLiteral("https://nominatim.openstreetmap.org"));
        QVERIFY(config.humanCheckScriptUrl().startsWith(QStringLiteral("https://")));
        // Debug lines only when asked for.
        if (qEnvironmentVariableIsEmpty("TASKLORA_LOG_LEVEL"))
            QCOMPARE(config.defaultLogLevel(), logging::Level::Info);
        // Unlike the check above, these run whatever TASKLORA_LOG_LEVEL holds, so a logLevel key
        // has to decide by itself. Debug and info also show that the case of the name does not
        // matter.
        Environment::loadFromText(QStringLiteral("APP_MODE=client\nlogLevel=Debug\n"));
        QCOMPARE(config.defaultLogLevel(), logging::Level::Debug);
        Environment::loadFromText(QStringLiteral("APP_MODE=client\nlogLevel=info\n"));
        QCOMPARE(config.defaultLogLevel(), logging::Level::Info);
        QCOMPARE(FirebaseEnv::firebaseOptions(), FirebaseOptions{});
    }

    // Every getter reads the environment again: nothing is cached.
    void valuesFollowTheEnvironment()
    {
        Environment::loadFromText(QStringLiteral("backendWeb=https://api.example.test\n"
                                                 "clientUrl=https://app.example.test\n"
                                                 "FIREBASE_PROJECT_ID=demo\n"));
        const ClientAppConfig config;
        // Only backendWeb is named; the service endpoint takes its value from there.
        QCOMPARE(config.backendServiceEndpoint(), QStringLiteral("https://api.example.test"));
        QCOMPARE(config.clientHost(), QStringLiteral("app.example.test"));
        QCOMPARE(FirebaseEnv::firebaseOptions().projectId, QStringLiteral("demo"));
        Environment::loadFromText(QStringLiteral("backendWeb=http://other.test:8000\n"));
        QCOMPARE(config.backendWeb(), QStringLiteral("http://other.test:8000"));
    }

    // Plain http/ws only to this machine: a clear start-up error names the key.
    void plainAddressesOnlyToLoopback_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        // clang-format off
        QTest::newRow("https anywhere") << "https://api.tasklora.example" << true;
        QTest::newRow("wss anywhere") << "wss://api.tasklora.example/chat/ws/chats/" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:5000" << true;
        QTest::newRow("http to 127.8.9.10") << "http://127.8.9.10" << true;
        QTest::newRow("ws to localhost") << "ws://localhost:5000/chat/ws/chats/" << true;
        QTest::newRow("http to ::1") << "http://[::1]:5000" << true;
        QTest::newRow("http to another machine") << "http://api.tasklora.example" << false;
        // A private network address is still another machine, so plain ws is refused.
        QTest::newRow("ws to another machine") << "ws://192.168.1.20:5000/chat" << false;
        // The host is the full name, which belongs to evil.example; comparing only the beginning
        // of the text would accept this row and the next one.
        QTest::newRow("http to a name that starts like loopback") << "http://127.0.0.1.evil.example" << false;
        QTest::newRow("http to localhost as a subdomain") << "http://localhost.evil.example" << false;
        QTest::newRow("ftp") << "ftp://files.example" << false;
        // The scheme is fine, but without a host there is nothing to connect to.
        QTest::newRow("no host") << "https://" << false;
        // clang-format on
    }

    void plainAddressesOnlyToLoopback()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        // addressProblem returns a text for a refused address and nothing for an accepted one,
        // hence the negation.
        QCOMPARE(!ClientAppConfig::addressProblem(QStringLiteral("backendWeb"), address).has_value(), accepted);
        // The same address now goes in through the environment. The other addresses stay at their
        // defaults, which pass, so a refusal can only come from tileServer.
        Environment::loadFromText(QStringLiteral("tileServer=") + address);
        const ClientAppConfig config;
        if (accepted) {
            config.validate();
        } else {
            // Caught by hand instead of with QVERIFY_THROWS_EXCEPTION, because the message has to
            // be read: it must name the key to correct.
            try {
                config.validate();
                QFAIL("a refused address was accepted");
            } catch (const std::runtime_error &e) {
                QVERIFY(QString::fromUtf8(e.what()).contains(QLatin1String("tileServer")));
            }
        }
    }

    // Every address the settings can name is held to the same rule, whichever file names it.
    void everyAddressIsChecked_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("address");
        // clang-format off
        QTest::newRow("REST") << "backendWeb" << "http://a.example";
        QTest::newRow("chat socket") << "backendWebSocket" << "ws://a.example/chat/ws/chats/";
        QTest::newRow("tiles") << "tileServer" << "http://tiles.example";
        QTest::newRow("geocoding") << "geocodingServer" << "http://places.example";
        QTest::newRow("human check") << "humanCheckScriptUrl" << "http://a.example/api.js";
        QTest::newRow("client links") << "clientUrl" << "http://app.example";
        QTest::newRow("public site") << "publicSiteUrl" << "http://www.example";
        QTest::newRow("support chat") << "supportChatUrl" << "http://chat.example/support";
        // No getter called in these tests reads this key, yet it is refused as well; that calls
        // for a check of whatever keys are loaded, not of a fixed list.
        QTest::newRow("an address added later") << "statusPageUrl" << "ws://status.example";
        // clang-format on
    }

    void everyAddressIsChecked()
    {
        QFETCH(QString, key);
        QFETCH(QString, address);
        // supportEmail and FIREBASE_AUTH_DOMAIN hold a mail address and a bare host name, which
        // must not be taken for addresses with a bad scheme.
        const QString safe
            = QStringLiteral("APP_MODE=client\nsupportEmail=help@example.com\nFIREBASE_AUTH_DOMAIN=a.example\n");
        // The built-in defaults and the values that are not addresses pass.
        Environment::loadFromText(safe);
        QVERIFY(ClientAppConfig().addressProblems().isEmpty());

        Environment::loadFromText(safe + key + QLatin1Char('=') + address + QLatin1Char('\n'));
        QStringList problems = ClientAppConfig().addressProblems();
        // Exactly one, also in the REST row: tileServer then follows the refused backendWeb, but
        // the problem is reported once, under the key that was written.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().startsWith(key), qPrintable(problems.first()));
        // The same address through https or wss, or to this machine, passes.
        QString secure = address;
        secure.replace(QRegularExpression(QStringLiteral("^http:")), QStringLiteral("https:"));
        secure.replace(QRegularExpression(QStringLiteral("^ws:")), QStringLiteral("wss:"));
        Environment::loadFromText(safe + key + QLatin1Char('=') + secure + QLatin1Char('\n'));
        QVERIFY(ClientAppConfig().addressProblems().isEmpty());

        // Named by the user's own settings over safe bundled ones: refused at start.
        Environment::loadFromText(safe);
        const QString userFile = ClientAppConfig::userSettingsPath();
        // QFile does not create missing folders, so the folder is made before the file is opened.
        QVERIFY(QDir().mkpath(QFileInfo(userFile).path()));
        {
            // The block ends the file's life, which flushes and closes it before overlay reads it.
            QFile file(userFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write((key + QLatin1Char('=') + address + QLatin1Char('\n')).toUtf8());
        }
        QVERIFY(Environment::overlay(userFile));
        // The values are already loaded, so the file can go now. A failing check below leaves the
        // test early, and the file would otherwise reach later tests and runs.
        QVERIFY(QFile::remove(userFile));
        try {
            ClientAppConfig().validate();
            QFAIL("a plain address to another machine was accepted");
        } catch (const std::runtime_error &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(key));
        }
    }

    // What a deployment package may carry, read as the client reads it: no address on this
    // machine in any spelling, none left to a loopback default, none in plain http elsewhere.
    void deploymentSettings_data()
    {
        // drop is a key taken out of the three base lines, lines is settings text added after
        // them, and refused is the key expected in the one problem; an empty refused means the
        // settings pass.
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("refused");
        // clang-format off
        QTest::newRow("the three keys") << "" << "" << "";
        QTest::newRow("commented out") << "" << "# tileServer=http://127.0.0.1:5000" << "";
        // Only the beginning looks like loopback; the host is a name below tiles.example.
        QTest::newRow("loopback-like name") << "" << "tileServer=https://127.0.0.1.tiles.example" << "";
        QTest::newRow("own tiles") << "" << "tileServer=https://tiles.example" << "";
        // The comment behind the value is cut off, and the address before it still counts.
        QTest::newRow("comment after") << "" << "backendWeb=http://127.0.0.1:5000   # local" << "backendWeb";
        // The export word and the quotes are not part of the setting, so neither hides the
        // address.
        QTest::newRow("quoted, exported") << "" << "export tileServer=\"http://[::1]:5000\"" << "tileServer";
        // The IPv4-mapped IPv6 form of 127.0.0.1. Here and in most rows below the scheme is https
        // or wss, so the refusal rests on the host alone.
        QTest::newRow("mapped v4") << "" << "backendWeb=https://[::ffff:127.0.0.1]:5000" << "backendWeb";
        QTest::newRow("long v6") << "" << "backendWebSocket=wss://[0:0:0:0:0:0:0:1]/ws" << "backendWebSocket";
        // An IPv4 address written as one number: 127 * 16777216 + 1 = 2130706433, which is
        // 127.0.0.1. The next row is the same number in hexadecimal.
        QTest::newRow("one number") << "" << "backendWeb=http://2130706433:5000" << "backendWeb";
        QTest::newRow("hex") << "" << "geocodingServer=https://0x7f000001" << "geocodingServer";
        // In the short form the last part fills the remaining bytes, so 127.1 is 127.0.0.1.
        QTest::newRow("short form") << "" << "humanCheckScriptUrl=https://127.1/api.js" << "humanCheckScriptUrl";
        QTest::newRow("other loopback") << "" << "humanCheckScriptUrl=https://127.0.0.2/api.js" << "humanCheckScriptUrl";
        // A final dot only marks a name as fully qualified; localhost. is still localhost.
        QTest::newRow("final dot") << "" << "clientUrl=https://localhost." << "clientUrl";
        // Names below localhost are reserved for this machine, unlike names that merely start with
        // it.
        QTest::newRow("below localhost") << "" << "tileServer=https://tiles.localhost" << "tileServer";
        QTest::newRow("any v4") << "" << "tileServer=https://0.0.0.0" << "tileServer";
        QTest::newRow("any v6") << "" << "tileServer=https://[::]:8443" << "tileServer";
        QTest::newRow("v4 in v6, compatible form") << "" << "backendWeb=https://[::127.0.0.1]:5000" << "backendWeb";
        // The fixture hosts file lists only localhost of these usual loopback names, so this row
        // and the four after it pass only if the check knows the names itself. Their spellings
        // also vary the case and add a final dot.
        QTest::newRow("hosts file, ip6-localhost") << "" << "tileServer=https://ip6-localhost" << "tileServer";
        QTest::newRow("hosts file, ip6-loopback") << "" << "backendWebSocket=wss://IP6-LOOPBACK/ws" << "backendWebSocket";
        QTest::newRow("hosts file, localhost.localdomain") << "" << "clientUrl=https://localhost.localdomain." << "clientUrl";
        QTest::newRow("hosts file, localhost6") << "" << "backendWeb=https://localhost6:5000" << "backendWeb";
        QTest::newRow("hosts file, localhost6.localdomain6") << "" << "tileServer=https://LOCALHOST6.localdomain6" << "tileServer";
        // Filled in when the table is built, with the name of the machine running the test. The
        // fixture hosts file does not list it, so the check has to ask the system.
        QTest::newRow("own name") << "" << QStringLiteral("geocodingServer=https://%1/geo").arg(QHostInfo::localHostName())
                                  << "geocodingServer";
        // The counterpart to tiles.localhost: here the loopback name is only the first label, and
        // the host lies below tiles.example.
        QTest::newRow("below a loopback name") << "" << "tileServer=https://ip6-localhost.tiles.example" << "";
        // The machine's own hosts file (the fixture below) names this machine too.
        QTest::newRow("hosts file, a name on 127.0.0.1") << "" << "backendWeb=https://runsc:5000" << "backendWeb";
        // The second name on its line in the hosts file, which spells it build-box; case and the
        // final dot must not matter.
        QTest::newRow("hosts file, an alias, any case") << "" << "tileServer=https://Build-Box." << "tileServer";
        QTest::newRow("hosts file, on ::1") << "" << "backendWebSocket=wss://dev-six/ws" << "backendWebSocket";
        QTest::newRow("hosts file, on 0.0.0.0") << "" << "geocodingServer=https://blocked.example" << "geocodingServer";
        QTest::newRow("hosts file, on another loopback") << "" << "clientUrl=https://loop-two" << "clientUrl";
        QTest::newRow("hosts file, on a LAN address") << "" << "tileServer=https://tiles.lan" << "";
        QTest::newRow("hosts file, commented out") << "" << "tileServer=https://old-box" << "";
        QTest::newRow("hosts file, after a comment") << "" << "tileServer=https://said-in-comment" << "";
        QTest::newRow("a later key") << "" << "supportChatUrl=https://LOCALHOST/chat" << "supportChatUrl";
        QTest::newRow("plain elsewhere") << "" << "tileServer=http://tiles.example" << "tileServer";
        // A missing key would leave the client on its loopback default, so the absence itself is
        // refused. Tiles would then follow that default too, but the only problem names
        // backendWeb.
        QTest::newRow("no back end") << "backendWeb" << "" << "backendWeb";
        QTest::newRow("no chat socket") << "backendWebSocket" << "" << "backendWebSocket";
        QTest::newRow("no links") << "clientUrl" << "" << "clientUrl";
        // clang-format on
    }

    void deploymentSettings()
    {
        QFETCH(QString, drop);
        QFETCH(QString, lines);
        QFETCH(QString, refused);
        // The least a deployment has to name: each of the three keys has a loopback default, and
        // the rows at the end of the table drop them one by one.
        QStringList file{QStringLiteral("backendWeb=https://api.example"),
                         QStringLiteral("backendWebSocket=wss://api.example/chat/ws/chats/"),
                         QStringLiteral("clientUrl=https://app.example")};
        // The equals sign belongs to the match: dropping backendWeb must not remove
        // backendWebSocket as well.
        if (!drop.isEmpty())
            file.removeIf([&](const QString &line) { return line.startsWith(drop + QLatin1Char('=')); });
        // Added last on purpose: a row that names backendWeb again relies on the later line
        // winning over the base line.
        file << lines;
        Environment::loadFromText(file.join(QLatin1Char('\n')));
        // A hosts file of its own: the rows mean the same on every machine.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString hosts = dir.filePath(QStringLiteral("hosts"));
        {
            QFile fixture(hosts);
            QVERIFY(fixture.open(QIODevice::WriteOnly));
            // Covers what a hosts file may contain: tabs and repeated spaces as separators,
            // several names for one address, a line commented out, and a comment behind an entry
            // that itself looks like an entry.
            fixture.write("127.0.0.1\tlocalhost\n"
                          "127.0.0.1 runsc  build-box   # this machine's names\n"
                          "::1 dev-six\n"
                          "0.0.0.0 blocked.example\n"
                          "127.0.1.1 loop-two\n"
                          "192.168.1.20 tiles.lan\n"
                          "# 127.0.0.1 old-box\n"
                          "192.168.1.21 box # 127.0.0.1 said-in-comment\n");
        }
        const QStringList problems = ClientAppConfig().deploymentProblems(hosts);
        if (refused.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        } else {
            QCOMPARE(problems.size(), 1);
            // The space after the key makes the match exact; otherwise a problem with
            // backendWebSocket would pass for one with backendWeb.
            QVERIFY2(problems.first().startsWith(refused + QLatin1Char(' ')), qPrintable(problems.first()));
        }
        // Tiles not named come from the back end, never from this machine's default.
        if (!lines.contains(QLatin1String("tileServer=")))
            QCOMPARE(ClientAppConfig().tileServer(), ClientAppConfig().backendWeb());
    }

    // The file TASKLORA_SETTINGS names (the demo launcher's) is read over the bundled and the
    // user's settings; named but missing, the start stops instead of using the bundled port.
    void handedOverSettings()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto write = [&](const QString &name, const QByteArray &text) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write(QStringLiteral("bundled.env"),
              "APP_MODE=client\nbackendWeb=http://127.0.0.1:5000\n"
              "tileServer=http://127.0.0.1:5000\n");
        // tileServer is named here too because bundled.env names it: with backendWeb alone, the
        // bundled tileServer would stay and tiles would still be asked from port 5000.
        write(QStringLiteral("launch.env"), "backendWeb=http://127.0.0.1:41234\ntileServer=http://127.0.0.1:41234\n");
        write(QStringLiteral("elsewhere.env"), "backendWeb=http://api.example\n");
        // loadSettings also reads the user's file, and one left behind would change the values
        // expected below.
        QFile::remove(ClientAppConfig::userSettingsPath());
        const QString bundled = dir.filePath(QStringLiteral("bundled.env"));
        // The variable belongs to the process, so it is cleared on every way out, including a
        // failed check that returns early.
        const auto restore = qScopeGuard([] { qunsetenv("TASKLORA_SETTINGS"); });

        // The test program may itself have been started with the variable set; the first load has
        // to run without it.
        qunsetenv("TASKLORA_SETTINGS");
        ClientAppConfig::loadSettings(bundled);
        QCOMPARE(ClientAppConfig().backendWeb(), QStringLiteral("http://127.0.0.1:5000"));

        qputenv("TASKLORA_SETTINGS", dir.filePath(QStringLiteral("launch.env")).toLocal8Bit());
        ClientAppConfig::loadSettings(bundled);
        const ClientAppConfig config;
        QCOMPARE(config.backendWeb(), QStringLiteral("http://127.0.0.1:41234"));
        QCOMPARE(config.tileServer(), QStringLiteral("http://127.0.0.1:41234"));
        // Only bundled.env names APP_MODE, so finding it here shows that launch.env was laid over
        // the bundled values and did not replace them.
        QCOMPARE(Environment::value(QStringLiteral("APP_MODE")), std::optional<QString>(QStringLiteral("client")));

        // This file was never written. A missing user file is passed over, but a missing file that
        // was asked for by name is an error.
        qputenv("TASKLORA_SETTINGS", dir.filePath(QStringLiteral("gone.env")).toLocal8Bit());
        QVERIFY_THROWS_EXCEPTION(EnvironmentFileError, ClientAppConfig::loadSettings(bundled));
        qputenv("TASKLORA_SETTINGS", dir.filePath(QStringLiteral("elsewhere.env")).toLocal8Bit());
        // No call to validate() is needed here: loadSettings itself must refuse the address.
        try {
            ClientAppConfig::loadSettings(bundled);
            QFAIL("a plain address to another machine was accepted");
        } catch (const EnvironmentFileError &) {
            // This handler comes before the general one so that a file error cannot pass for the
            // refusal expected there.
            QFAIL("the handed-over file was not read");
        } catch (const std::runtime_error &e) {
            const QString why = QString::fromUtf8(e.what());
            QVERIFY2(why.contains(QLatin1String("backendWeb uses http")), e.what());
            // Settings come from up to three files, so the message has to name the file as well as
            // the key.
            QVERIFY2(why.contains(dir.filePath(QStringLiteral("elsewhere.env"))), e.what());
        }
    }

    // The user's settings file replaces the bundled values it names and keeps the others; with
    // no such file nothing changes.
    void userSettingsOverTheBundledOnes()
    {
        Environment::loadFromText(QStringLiteral("APP_MODE=client\nbackendWeb=http://127.0.0.1:5000\n"));
        const QString userFile = ClientAppConfig::userSettingsPath();
        QFile::remove(userFile);
        // A missing user file is an ordinary case: overlay reports false, does not throw and
        // leaves the loaded values alone.
        QVERIFY(!Environment::overlay(userFile));
        QCOMPARE(ClientAppConfig().backendWeb(), QStringLiteral("http://127.0.0.1:5000"));

        QVERIFY(QDir().mkpath(QFileInfo(userFile).path()));
        {
            QFile file(userFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("# my back end\nexport backendWeb=\"https://api.example.test\"\n"
                       "backendWebSocket=wss://api.example.test/chat/ws/chats/\n");
        }
        QVERIFY(Environment::overlay(userFile));
        // Removed before the comparisons, so that a failing one does not leave the file for other
        // tests.
        QVERIFY(QFile::remove(userFile));
        const ClientAppConfig config;
        QCOMPARE(config.backendWeb(), QStringLiteral("https://api.example.test"));
        QCOMPARE(config.backendChatWebSocket(), QStringLiteral("wss://api.example.test/chat/ws/chats/"));
        QCOMPARE(Environment::value(QStringLiteral("APP_MODE")), std::optional<QString>(QStringLiteral("client")));
        QVERIFY(userFile.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        QVERIFY(userFile.endsWith(QStringLiteral("/tasklora/settings.env")));
    }

    void appModeTable_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("admin");
        // clang-format off
        QTest::newRow("admin") << "APP_MODE=admin" << true;
        QTest::newRow("client") << "APP_MODE=client" << false;
        // Only the exact lower-case word selects the admin mode; other spellings, an empty value
        // and a missing key all end up outside it.
        QTest::newRow("upper case") << "APP_MODE=ADMIN" << false;
        QTest::newRow("mixed case") << "APP_MODE=Admin" << false;
        QTest::newRow("empty") << "APP_MODE=" << false;
        QTest::newRow("absent") << "OTHER=1" << false;
        // clang-format on
    }

    void appModeTable()
    {
        QFETCH(QString, line);
        QFETCH(bool, admin);
        Environment::loadFromText(line);
        // The optional is passed on as it is, so a missing key reaches parseAppMode as no value
        // and not as an empty text.
        QCOMPARE(AppConfig::parseAppMode(Environment::value(QStringLiteral("APP_MODE"))) == AppMode::admin, admin);
    }

    // The shipped file: local defaults, and no client secret.
    void shippedEnvironmentFile()
    {
        const QString path = qEnvironmentVariable("TASKLORA_SOURCE_DIR") + QStringLiteral("/client/assets/envs/.env");
        Environment::load(path);
        // value_or makes a missing key and an empty one equal; both pass, any other content fails.
        QCOMPARE(Environment::value(QStringLiteral("CLIENT_SECRET")).value_or(QString()), QString());
        const ClientAppConfig config;
        // Compared with the default functions and not with literals, so the shipped file and the
        // built-in defaults cannot drift apart.
        QCOMPARE(config.backendWeb(), ClientAppConfig::defaultBackendWeb());
        QCOMPARE(config.backendChatWebSocket(), ClientAppConfig::defaultBackendWebSocket());
        QCOMPARE(config.cloudFlareSiteKey(), ClientAppConfig::defaultCloudFlareSiteKey());
        QCOMPARE(Environment::value(QStringLiteral("APP_MODE")), std::optional<QString>(QStringLiteral("client")));
    }

    void categoryData_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("coins");
        QTest::addColumn<QString>("image");
        // clang-format off
        QTest::newRow("transport") << int(CategoryEnum::transportDelivery) << 2 << "transport.png";
        QTest::newRow("cleaning") << int(CategoryEnum::cleaning) << 2 << "home-cleaning.png";
        QTest::newRow("air conditioning") << int(CategoryEnum::airConditionningHeating) << 4
                                          << "air-conditionning-heating.png";
        // The name has to match the picture's file letter for letter, since resource paths are
        // case-sensitive.
        QTest::newRow("gas") << int(CategoryEnum::gasInstallationRepair) << 5 << "gas_Iinstallation_repair.png";
        QTest::newRow("tiles") << int(CategoryEnum::tileInstallation) << 3 << "tile_installation.png";
        QTest::newRow("other") << int(CategoryEnum::other) << 5 << "other.png";
        // Gets the same coins and picture as other, so a category the client does not know still
        // has both to show.
        QTest::newRow("unknown wire value") << int(CategoryEnum::unknownDefaultOpenApi) << 5 << "other.png";
        // clang-format on
    }

    void categoryData()
    {
        QFETCH(int, category);
        QFETCH(int, coins);
        QFETCH(QString, image);
        // The table carries plain integers, which are turned back into the enum value and then
        // into its wrapper class.
        const CategoryInfo info = ValueConstants::getCategoryData(CategoryEnum(CategoryEnum::Value(category)));
        QCOMPARE(info.coins, coins);
        QCOMPARE(info.image, QStringLiteral("content/services/") + image);
    }

    // Every category's picture is in the built resources and is a square picture, the fallback's too.
    void categoryPicturesAreShipped()
    {
        for (const CategoryEnum &c : CategoryEnum::values()) {
            // The prefix :/ reads from the resources built into the program, so a picture that
            // lies only in the source tree does not count.
            const QString path = QStringLiteral(":/") + ValueConstants::getCategoryData(c).image;
            QVERIFY2(QFile::exists(path), qPrintable(path));
            // Decoding is a second step: a file can be present and still not be a readable
            // picture.
            const QImage picture(path);
            QVERIFY2(!picture.isNull(), qPrintable(path));
            QCOMPARE(picture.width(), picture.height());
        }
    }

    // Every picture under content/images/ that the client's QML, scripts or C++ name is in the
    // built resources and can be read. The names are gathered from the sources, so a picture
    // referenced later is checked too; the table holds names that must be among them.
    void referencedPicturesAreShipped()
    {
        const QString root = qEnvironmentVariable("TASKLORA_SOURCE_DIR");
        // With an empty root the folders below would become /client/qml and so on; nothing would
        // be found, and the cause would be hard to see.
        QVERIFY2(!root.isEmpty(), "TASKLORA_SOURCE_DIR is not set");
        // Captures the file name alone: content/images/coin.png gives coin.png. A slash is not
        // among the allowed characters, so pictures in subfolders are not gathered.
        static const QRegularExpression reference(
            QStringLiteral(R"(content/images/([A-Za-z0-9_.\-]+\.(?:png|gif|jpe?g|svg)))"));
        // A set, so a picture named in many places is checked once.
        QSet<QString> names;
        // The tests' own folder is left out: a picture that only a test names does not have to be
        // shipped.
        for (const QString &folder :
             {QStringLiteral("client/qml"), QStringLiteral("client/src"), QStringLiteral("shared/components")}) {
            QDirIterator files(
                root + QLatin1Char('/') + folder,
                {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                const QString text = QString::fromUtf8(file.readAll());
                for (auto m = reference.globalMatch(text); m.hasNext();)
                    names.insert(m.next().captured(1));
            }
        }
        // clang-format off
        const QStringList known{
            "SendRequestSuccessfully.gif", "accept_tasklorer.gif", "add_en.png", "empty.png",
            "price_zarko.png", "removegif.png", "setting_worker.png", "addtasklora.gif", "update.gif",
            "deleted-successfully.gif", "oops.png", "happy_zarki.png", "coin.png", "logout.gif",
        };
        // clang-format on
        for (const QString &name : known)
            QVERIFY2(names.contains(name), qPrintable(name + QStringLiteral(" is no longer referenced")));
        // as_const keeps the loop from detaching, and so copying, the shared set.
        for (const QString &name : std::as_const(names)) {
            const QString path = QStringLiteral(":/content/images/") + name;
            QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not shipped")));
            // canRead asks whether an image handler recognises the content, without decoding the
            // whole picture. The format needs a handler in this build, so a GIF or SVG can fail
            // here although the file is present.
            QImageReader reader(path);
            QVERIFY2(reader.canRead(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
        }
    }

    void constantLists()
    {
        const QList<CategoryEnum> &categories = ValueConstants::categoryMission();
        QCOMPARE(categories.size(), 16);
        // The ends of the list are fixed as well as its length: plumbing comes first and the
        // catch-all other last.
        QCOMPARE(categories.first(), CategoryEnum(CategoryEnum::plumbing));
        QCOMPARE(categories.last(), CategoryEnum(CategoryEnum::other));
        // The value for unknown categories must stay out of the list, although getCategoryData
        // answers for it.
        QVERIFY(!categories.contains(CategoryEnum(CategoryEnum::unknownDefaultOpenApi)));
        // Every category but `other` has a picture of its own.
        for (const CategoryEnum &c : categories)
            QCOMPARE(ValueConstants::getCategoryData(c).image.endsWith(QStringLiteral("/other.png")),
                     c == CategoryEnum::other);

        QStringList languages;
        for (const PreferedLanguageItem &l : ValueConstants::preferedLanguageEnum())
            languages << l.name();
        // Compares order as well as content, so moving a language within the list fails too.
        QCOMPARE(languages, (QStringList{"en", "ar", "fr", "am", "dz"}));
    }
};

// Runs with a QCoreApplication only, so no display is needed; QImage and QImageReader work without
// a window system.
QTEST_GUILESS_MAIN(ConfigValuesTest)
#include "config_values_test.moc"
