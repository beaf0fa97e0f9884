// SPDX-License-Identifier: MIT
// The client as a process: one instance per user, the second hands over its link.
#include <QProcess>
#include <QUuid>
#include <QtTest>

class EntryProcessTest : public QObject {
    Q_OBJECT
private slots:
    void secondInstanceHandsOverAndExits();

private:
    static QProcessEnvironment environment(const QString &user)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A user of its own, so that this run does not meet another client.
        env.insert(QStringLiteral("USER"), user);
        env.remove(QStringLiteral("USERNAME"));
        return env;
    }
};

void EntryProcessTest::secondInstanceHandsOverAndExits()
{
    const QString binary = qEnvironmentVariable("TASKLORA_BIN_DIR") + QStringLiteral("/tasklora");
    const QString user = QStringLiteral("entry-test-") + QUuid::createUuid().toString(QUuid::Id128);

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
