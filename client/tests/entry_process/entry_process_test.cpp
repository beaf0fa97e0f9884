// SPDX-License-Identifier: MIT
// The client as a process: one instance per user, the second hands over its link.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class EntryProcessTest : public QObject {
    Q_OBJECT
private slots:
    void secondInstanceHandsOverAndExits();

private:
    // A home, runtime folder and (absent) key service of its own: this run never meets another
    // client, nor the developer's settings or keyring.
    static QProcessEnvironment environment(const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + home + QStringLiteral("/no-bus"));
        // The hand-over is logged at debug level.
        env.insert(QStringLiteral("TASKLORA_LOG_LEVEL"), QStringLiteral("debug"));
        return env;
    }
};

void EntryProcessTest::secondInstanceHandsOverAndExits()
{
    const QString binary = qEnvironmentVariable("TASKLORA_BIN_DIR") + QStringLiteral("/tasklora");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (const char *folder : {"run", "tmp"}) {
        QVERIFY(QDir(home.path()).mkdir(QString::fromLatin1(folder)));
        QFile::setPermissions(home.filePath(QString::fromLatin1(folder)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString user = home.path();

    QProcess first;
    first.setProcessEnvironment(environment(user));
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(binary);
    QVERIFY(first.waitForStarted(10000));
    QByteArray firstOutput;
    QTRY_VERIFY_WITH_TIMEOUT((firstOutput += first.readAll()).contains("first frame"), 30000);

    QProcess second;
    second.setProcessEnvironment(environment(user));
    second.start(binary, {QStringLiteral("http://127.0.0.1/chatView?chatId=7")});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardOutput().contains("App is already running"));

    // The running instance got the link; its log line names the path only.
    QTRY_VERIFY_WITH_TIMEOUT((firstOutput += first.readAll()).contains("Received deep link: http://127.0.0.1/chatView"),
                             10000);
    QVERIFY(!firstOutput.contains("chatId=7"));

    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
}

QTEST_GUILESS_MAIN(EntryProcessTest)
#include "entry_process_test.moc"
