// SPDX-License-Identifier: MIT
// Runs the built host program: a normal start and close, and a start without
// its application library.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class HostProcessTest : public QObject {
    Q_OBJECT
private slots:
    void closesWithZeroAfterFirstFrame();
    void missingApplicationLibraryExitsWithOne();

private:
    static QString binDir() { return qEnvironmentVariable("TASKLORA_BIN_DIR"); }
};

void HostProcessTest::closesWithZeroAfterFirstFrame()
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TASKLORA_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(binDir() + QStringLiteral("/tasklora"), {QStringLiteral("--ignored-argument")});
    QVERIFY2(p.waitForFinished(60000), "tasklora did not end");
    const QByteArray out = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 0, err.constData());
    QVERIFY2(out.contains("first frame"), out.constData());
}

void HostProcessTest::missingApplicationLibraryExitsWithOne()
{
    // The host and its load-time libraries, without data/.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"tasklora", "libtasklora_engine.so", "libvexworks_shared_plugin.so"})
        QVERIFY(QFile::copy(binDir() + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name))));
    QFile::setPermissions(dir.filePath(QStringLiteral("tasklora")),
                          QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(dir.filePath(QStringLiteral("tasklora")));
    QVERIFY2(p.waitForFinished(60000), "tasklora did not end");
    QCOMPARE(p.exitCode(), 1);
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(err.contains("Application library not found"), err.constData());
}

QTEST_GUILESS_MAIN(HostProcessTest)
#include "host_process_test.moc"
