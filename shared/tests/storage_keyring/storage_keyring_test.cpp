// SPDX-License-Identifier: MIT
#include "await_task.h"

#include "services/logger/logger.h"
#include "services/storage/keychain_master_key_provider.h"
#include "services/storage/secure_storage.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The master key in a real Secret Service: the test starts itself again inside a private
// session bus with an unlocked gnome-keyring, so the user's own keyring is never touched.
class StorageKeyringTest : public QObject {
    Q_OBJECT
private slots:
    void realSecretServiceRoundTrip();

private:
    void roundTripInsideSession();
};

void StorageKeyringTest::realSecretServiceRoundTrip()
{
    if (qEnvironmentVariableIsSet("TASKLORA_KEYRING_CHILD")) {
        roundTripInsideSession();
        return;
    }
    const QString dbusRunSession = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    const QString keyringDaemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    const QString timeoutTool = QStandardPaths::findExecutable(QStringLiteral("timeout"));
    if (dbusRunSession.isEmpty() || keyringDaemon.isEmpty() || timeoutTool.isEmpty())
        QSKIP("dbus-run-session, gnome-keyring-daemon or timeout is not installed: no Secret Service to test against");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TASKLORA_KEYRING_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("TASKLORA_KEYRING_DIR"), dir.path());
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The outer time limit ends the whole session (bus, keyring, child) if anything hangs.
    process.start(timeoutTool,
                  {QStringLiteral("-k"), QStringLiteral("5"), QStringLiteral("60"), dbusRunSession,
                   QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("printf '\\n' | \"$1\" --unlock --components=secrets >/dev/null && exec \"$0\" "
                                  "realSecretServiceRoundTrip -maxwarnings 0"),
                   QCoreApplication::applicationFilePath(), keyringDaemon});
    QVERIFY(process.waitForStarted(10000));
    const bool finished = process.waitForFinished(75000);
    if (!finished)
        process.kill();
    const QByteArray output = process.readAll();
    QVERIFY2(finished, output.constData());
    QVERIFY2(process.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : StorageKeyringTest::realSecretServiceRoundTrip()"), output.constData());
}

void StorageKeyringTest::roundTripInsideSession()
{
    const QString dir = qEnvironmentVariable("TASKLORA_KEYRING_DIR");
    const QString path = dir + QStringLiteral("/app/secure_store.bin");
    const QString service = QStringLiteral("tasklora-keyring-test");
    {
        auto keys = std::make_shared<KeychainMasterKeyProvider>(service, QStringLiteral("master_key"),
                                                                std::chrono::seconds(15));
        SecureStorage storage(keys, path);
        awaitTask(storage.writeKey(QStringLiteral("UserToken"), QStringLiteral("kept-by-the-keyring")));
        awaitTask(storage.setBool(QStringLiteral("onboarding_done"), true));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("kept-by-the-keyring"));

    // A new provider and store: the key comes back from the Secret Service.
    auto keys
        = std::make_shared<KeychainMasterKeyProvider>(service, QStringLiteral("master_key"), std::chrono::seconds(15));
    const std::optional<QByteArray> key = awaitTask(keys->loadKey());
    QVERIFY(key.has_value());
    QCOMPARE(key->size(), 32);
    SecureStorage again(keys, path);
    QCOMPARE(awaitTask(again.readKey(QStringLiteral("UserToken"))),
             std::optional<QString>(QStringLiteral("kept-by-the-keyring")));
    QCOMPARE(awaitTask(again.getBool(QStringLiteral("onboarding_done"))), std::optional<bool>(true));

    // A read begun ahead at start, before a key was saved, is not taken for the truth by the
    // first load: taken, it would say "no key" and the store would move its file aside.
    const QString ahead = QStringLiteral("tasklora-keyring-test-ahead");
    KeychainMasterKeyProvider::readAhead(ahead);
    const QByteArray saved(32, 'k');
    KeychainMasterKeyProvider writer(ahead);
    awaitTask(writer.saveKey(saved));
    KeychainMasterKeyProvider reader(ahead);
    QCOMPARE(awaitTask(reader.loadKey()), std::optional<QByteArray>(saved));
    // One begun after it is.
    KeychainMasterKeyProvider::readAhead(ahead);
    KeychainMasterKeyProvider nextStart(ahead);
    QCOMPARE(awaitTask(nextStart.loadKey()), std::optional<QByteArray>(saved));
}

QTEST_GUILESS_MAIN(StorageKeyringTest)
#include "storage_keyring_test.moc"
