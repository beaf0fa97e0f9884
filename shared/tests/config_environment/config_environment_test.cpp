// SPDX-License-Identifier: MIT
// The environment file, the cached configuration values, the HTTP limits (huge ones held, never
// wrapped), the platform guard and the app info.
#include "helpers/local_app_info.h"
#include "services/config/app_config.h"
#include "services/config/environment.h"
#include "services/config/runtime_platform_helper.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

// Checks parsing of environment text, loading it, and the settings read from it, then two small
// helpers. Environment and AppConfig hold process-wide state, and Qt Test runs the slots in
// declaration order, so that order matters. The slot that reads before any load must come before
// the one that fills the cache. The HTTP limits, unlike the mode and client values, follow each
// newly loaded text, which lets one data-driven slot load a fresh text per row.
class ConfigEnvironmentTest : public QObject {
    Q_OBJECT
private slots:
    void readingBeforeLoadFails();
    void parsesTheFileForm();
    void missingOrEmptyFileIsRefused();
    void appMode_data();
    void appMode();
    void valuesAreCachedAtFirstRead();
    void httpLimits_data();
    void httpLimits();
    void platformGuard();
    void localAppInfo();
};

void ConfigEnvironmentTest::readingBeforeLoadFails()
{
    // Reads the state before any load, whatever ran before (the mode and client id are cached
    // only once read, which no earlier function does).
    Environment::reset();
    QVERIFY(!Environment::isInitialized());
    // A refused read must leave nothing cached: valuesAreCachedAtFirstRead later reads the same
    // getters in this process and expects the loaded values.
    QVERIFY_THROWS_EXCEPTION(NotInitializedError, AppConfig::clientId());
    QVERIFY_THROWS_EXCEPTION(NotInitializedError, AppConfig::appMode());
}

void ConfigEnvironmentTest::parsesTheFileForm()
{
    // Usable pairs are mixed with lines that must be dropped: a comment, a blank line, a line
    // without an equals sign and one without a key.
    const auto values = Environment::parse(QStringLiteral(
        "# comment\n\nAPP_MODE=admin\nexport CLIENT_ID = abc \nQUOTED=\"a # b\"\nSINGLE='x=y'\nTRAIL=v # note\r\n"
        "backendWeb=http://127.0.0.1:8000/api\nnot a pair\n=nokey\nEMPTY=\n"));
    QCOMPARE(values.value(QStringLiteral("APP_MODE")), QStringLiteral("admin"));
    // The export prefix goes, and so do the spaces around both key and value.
    QCOMPARE(values.value(QStringLiteral("CLIENT_ID")), QStringLiteral("abc"));
    // Inside quotes a # belongs to the value; in the unquoted TRAIL line it starts a comment, so
    // only v is left there.
    QCOMPARE(values.value(QStringLiteral("QUOTED")), QStringLiteral("a # b"));
    // Only the first equals sign separates key from value, so the second one stays in the text.
    QCOMPARE(values.value(QStringLiteral("SINGLE")), QStringLiteral("x=y"));
    QCOMPARE(values.value(QStringLiteral("TRAIL")), QStringLiteral("v"));
    QCOMPARE(values.value(QStringLiteral("backendWeb")), QStringLiteral("http://127.0.0.1:8000/api"));
    QVERIFY(values.contains(QStringLiteral("EMPTY")));
    // APP_MODE, CLIENT_ID, QUOTED, SINGLE, TRAIL, backendWeb and EMPTY make seven; a kept bad line
    // would raise the count.
    QCOMPARE(values.size(), 7);
}

void ConfigEnvironmentTest::missingOrEmptyFileIsRefused()
{
    // Clears whatever an earlier slot loaded, so the last check speaks only of the two failed
    // loads here.
    Environment::reset();
    QTemporaryDir dir;
    QVERIFY_THROWS_EXCEPTION(EnvironmentFileError, Environment::load(dir.filePath(QStringLiteral("none.env"))));
    QFile empty(dir.filePath(QStringLiteral(".env")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.write("# only a comment\n");
    // Closing flushes the buffered text to disk before load opens the same file by name.
    empty.close();
    // The file exists and has bytes but holds no pair, and that is refused just as a missing file
    // is.
    QVERIFY_THROWS_EXCEPTION(EnvironmentFileError, Environment::load(empty.fileName()));
    QVERIFY(!Environment::isInitialized());
}

void ConfigEnvironmentTest::appMode_data()
{
    QTest::addColumn<QString>("value"); // "<absent>": no key
    QTest::addColumn<int>("mode");
    // clang-format off
    QTest::newRow("absent") << "<absent>" << int(AppMode::client);
    QTest::newRow("client") << "client" << int(AppMode::client);
    // The match is case-sensitive, and a value that is not recognised falls back to client instead
    // of failing.
    QTest::newRow("Admin") << "Admin" << int(AppMode::client);
    QTest::newRow("empty") << "" << int(AppMode::client);
    QTest::newRow("admin") << "admin" << int(AppMode::admin);
    // clang-format on
}

void ConfigEnvironmentTest::appMode()
{
    QFETCH(QString, value);
    QFETCH(int, mode);
    // Keeps a missing key (nullopt) apart from a key with an empty value, which has its own row.
    const std::optional<QString> v = value == QLatin1String("<absent>") ? std::nullopt : std::optional<QString>(value);
    QCOMPARE(int(AppConfig::parseAppMode(v)), mode);
}

void ConfigEnvironmentTest::valuesAreCachedAtFirstRead()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral(".env")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("APP_MODE=admin\nCLIENT_SECRET=s1\n");
    file.close();
    Environment::load(file.fileName());
    // The file has no CLIENT_ID, so the first read gives an empty string, and that empty result is
    // cached too.
    QCOMPARE(AppConfig::clientId(), QString());
    QCOMPARE(AppConfig::clientSecret(), QStringLiteral("s1"));
    QCOMPARE(AppConfig::appMode(), AppMode::admin);
    int ran = 0;
    AppConfig::runOn(AppMode::admin, [&] { ++ran; });
    AppConfig::runOn(AppMode::client, [&] { ran += 10; });
    // The different steps tell the outcomes apart: 1 means only the admin callback ran, 10 only
    // the client one, 11 both and 0 neither.
    QCOMPARE(ran, 1);

    // All three keys now differ from what was read above, so a getter that went back to the
    // environment would show it.
    Environment::loadFromText(QStringLiteral("APP_MODE=client\nCLIENT_ID=later\nCLIENT_SECRET=s2\n"));
    QCOMPARE(AppConfig::clientId(), QString());
    QCOMPARE(AppConfig::clientSecret(), QStringLiteral("s1"));
    QCOMPARE(AppConfig::appMode(), AppMode::admin);
}

void ConfigEnvironmentTest::httpLimits_data()
{
    // The same text under each of the three keys; "<absent>": no key.
    QTest::addColumn<QString>("value");
    QTest::addColumn<qint64>("timeoutSeconds");
    QTest::addColumn<qint64>("rawMiB");
    QTest::addColumn<qint64>("jsonMiB");
    // 2147483647 / 1000 = 2147483 whole seconds, the longest time-out whose milliseconds still fit
    // an int.
    constexpr qint64 maxSeconds = std::numeric_limits<int>::max() / 1000;
    // The largest whole number of MiB whose byte count fits a qint64: 8796093022207.
    constexpr qint64 maxMiB = std::numeric_limits<qint64>::max() / (1024 * 1024);
    // clang-format off
    QTest::newRow("absent") << "<absent>" << qint64(30) << qint64(32) << qint64(64);
    QTest::newRow("ten") << "10" << qint64(10) << qint64(10) << qint64(10);
    QTest::newRow("plus sign") << "+7" << qint64(7) << qint64(7) << qint64(7);
    // Zero, negative numbers and text that is not entirely a number give the defaults of 30
    // seconds, 32 MiB and 64 MiB.
    QTest::newRow("zero") << "0" << qint64(30) << qint64(32) << qint64(64);
    QTest::newRow("negative") << "-5" << qint64(30) << qint64(32) << qint64(64);
    QTest::newRow("words") << "lots" << qint64(30) << qint64(32) << qint64(64);
    QTest::newRow("digits then words") << "12abc" << qint64(30) << qint64(32) << qint64(64);
    QTest::newRow("largest time-out") << "2147483" << maxSeconds << qint64(2147483) << qint64(2147483);
    // 2147484 seconds would be 2147484000 ms, above the int maximum of 2147483647, so the time-out
    // is held while the two sizes pass unchanged.
    QTest::newRow("one second more") << "2147484" << maxSeconds << qint64(2147484) << qint64(2147484);
    QTest::newRow("largest qint64") << "9223372036854775807" << maxSeconds << maxMiB << maxMiB;
    // Digits too many for a qint64 still count as a huge number and are held at the maximum, not
    // replaced by the default as words are.
    QTest::newRow("past qint64") << "99999999999999999999999" << maxSeconds << maxMiB << maxMiB;
    // clang-format on
}

void ConfigEnvironmentTest::httpLimits()
{
    QFETCH(QString, value);
    QFETCH(qint64, timeoutSeconds);
    QFETCH(qint64, rawMiB);
    QFETCH(qint64, jsonMiB);
    // The absent row loads an unrelated key, so the environment is initialised while the limit
    // keys are missing. In the other rows arg() replaces every %1, giving all three keys the same
    // value.
    Environment::loadFromText(
        value == QLatin1String("<absent>")
            ? QStringLiteral("APP_MODE=client\n")
            : QStringLiteral("httpTimeoutSeconds=%1\nhttpMaxBytesMiB=%1\nhttpMaxJsonMiB=%1\n").arg(value));
    const std::chrono::milliseconds timeout = AppConfig::httpTransferTimeout();
    QCOMPARE(timeout.count(), timeoutSeconds * 1000);
    // Transfers and timers take it as an int of milliseconds.
    QCOMPARE(qint64(int(timeout.count())), timeout.count());
    QCOMPARE(AppConfig::httpMaxRawBytes(), rawMiB * 1024 * 1024);
    QCOMPARE(AppConfig::httpMaxJsonBytes(), jsonMiB * 1024 * 1024);
}

void ConfigEnvironmentTest::platformGuard()
{
    int ran = 0;
    RuntimePlatformHelper::runOn({RuntimePlatform::web, RuntimePlatform::android}, [&] { ran += 10; });
    RuntimePlatformHelper::runOn({RuntimePlatform::windows}, [&] { ++ran; });
    // Expects the helper to report windows: the first list lacks it and adds nothing, the second
    // adds 1.
    QCOMPARE(ran, 1);
    bool asyncRan = false;
    auto task
        = RuntimePlatformHelper::runOnAsync({RuntimePlatform::web, RuntimePlatform::windows}, [&]() -> QCoro::Task<> {
              asyncRan = true;
              co_return;
          });
    // Nothing awaits the task: a QCoro task starts running when called, and this body never
    // suspends, so the flag is already set.
    QVERIFY(asyncRan);
}

void ConfigEnvironmentTest::localAppInfo()
{
    // Must come before init() and setPackageInfo(), since the version is only refused while
    // neither has supplied one.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, LocalAppInfo::version());
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.3339"));
    {
        // The task is dropped at the end of the block without being awaited, so init() has to have
        // taken the application version by then.
        auto task = LocalAppInfo::init();
    }
    QCOMPARE(LocalAppInfo::version(), QStringLiteral("1.0.3339"));
    // Package info set by hand replaces what init() stored; the second field is the one version()
    // returns.
    LocalAppInfo::setPackageInfo({QStringLiteral("tasklora-client"), QStringLiteral("2.1.0"), QStringLiteral("7")});
    QCOMPARE(LocalAppInfo::version(), QStringLiteral("2.1.0"));
}

QTEST_MAIN(ConfigEnvironmentTest)
#include "config_environment_test.moc"
