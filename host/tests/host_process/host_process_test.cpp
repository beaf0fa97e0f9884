// SPDX-License-Identifier: MIT
// Runs the built host program: a normal start and close, starts with a stand-in
// application library, and starts whose application cannot run.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class HostProcessTest : public QObject {
    Q_OBJECT
private slots:
    void closesWithZeroAfterFirstFrame();
    void missingApplicationLibraryExitsWithOne();
    void entryReceivesArgumentsInUtf8();
    void applicationThatCannotStartExitsWithOne_data();
    void applicationThatCannotStartExitsWithOne();
    void webViewsGetSharedContexts_data();
    void webViewsGetSharedContexts();

private:
    static QString binDir() { return qEnvironmentVariable("TASKLORA_BIN_DIR"); }
    // The host and its load-time libraries in a folder of their own, with
    // `appLibrary` (if any) as its application library.
    static bool installHost(const QTemporaryDir &dir, const QString &appLibrary);
    // The defaults are what a run that timed out returns: -1 matches neither 0 nor 1, so each exit
    // code check fails.
    struct Run {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    static Run run(const QString &program, const QStringList &args, const QProcessEnvironment &extra);
};

// Returns false at the first failed copy. QFile::copy does not overwrite, so the folder must not
// already hold these files.
bool HostProcessTest::installHost(const QTemporaryDir &dir, const QString &appLibrary)
{
    for (const char *name : {"tasklora", "libtasklora_engine.so", "libvexworks_shared_plugin.so"}) {
        if (!QFile::copy(binDir() + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name))))
            return false;
    }
    QFile::setPermissions(dir.filePath(QStringLiteral("tasklora")),
                          QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Without a library the data folder is not made either, which is the layout the
    // missing-library test needs.
    if (appLibrary.isEmpty())
        return true;
    return QDir(dir.path()).mkpath(QStringLiteral("data"))
        && QFile::copy(appLibrary, dir.filePath(QStringLiteral("data/libapp.so")));
}

HostProcessTest::Run HostProcessTest::run(const QString &program, const QStringList &args,
                                          const QProcessEnvironment &extra)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Inserted last, so a test's variables win over both the inherited environment and the
    // offscreen platform set above.
    env.insert(extra);
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    // Also false when the program could not be started. After a kill the second wait lets the
    // child end before the QProcess is destroyed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // An exit code means something only after a normal exit, so a crash is reported as -1 and
    // cannot pass for the expected 1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Runs the host where it was built, not a copy, so it uses the application library found there.
// The variable makes the host close its window after the first frame, which ends its event loop
// with 0.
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
    // Exactly one line is expected, because the frame callback must not run again for later
    // frames.
    QVERIFY2(out.count("first frame") == 1, out.constData());
}

void HostProcessTest::missingApplicationLibraryExitsWithOne()
{
    // The host and its load-time libraries, without data/.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(installHost(dir, {}));
    const Run r = run(dir.filePath(QStringLiteral("tasklora")), {}, {});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("Application library not found"), r.err.constData());
}

void HostProcessTest::entryReceivesArgumentsInUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(installHost(dir, qEnvironmentVariable("HOST_FAKE_APP")));

    QProcessEnvironment extra;
    extra.insert(QStringLiteral("TASKLORA_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    // The arguments cover a plain word, one with a blank and one with characters outside ASCII.
    const Run r = run(dir.filePath(QStringLiteral("tasklora")),
                      {QStringLiteral("one"), QStringLiteral("two words"), QStringLiteral("caf\u00e9 \u2d5c")}, extra);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // The brackets show where each argument ends: had the blank split the second one, the output
    // would read [two][words]. The last argument must arrive as UTF-8, with U+00E9 as C3 A9 and
    // U+2D5C as E2 B5 9C.
    QVERIFY2(r.out.contains("entry-args:[one][two words][caf\xc3\xa9 \xe2\xb5\x9c]\n"), r.out.constData());
    QVERIFY2(r.out.contains("first frame"), r.out.constData());
}

void HostProcessTest::applicationThatCannotStartExitsWithOne_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("message");

    // clang-format off
    QTest::newRow("entry fails") << qEnvironmentVariable("HOST_FAKE_APP") << "fail"
                                 << QByteArray("Application entry failed with code 1");
    // The mode is empty because this library has no entry that could read it.
    QTest::newRow("no entry point") << qEnvironmentVariable("HOST_NO_ENTRY_APP") << ""
                                    << QByteArray("has no entry point tasklora_app_main");
    // clang-format on
}

void HostProcessTest::applicationThatCannotStartExitsWithOne()
{
    QFETCH(QString, library);
    QFETCH(QString, mode);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(installHost(dir, library));
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("FAKE_APP_MODE"), mode);
    // Were a window shown, this would close it and end with 0.
    extra.insert(QStringLiteral("TASKLORA_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    const Run r = run(dir.filePath(QStringLiteral("tasklora")), {}, extra);
    QCOMPARE(r.exitCode, 1);
    // A missing library also ends with 1, so only the message proves that the intended failure
    // happened.
    QVERIFY2(r.err.contains(message), r.err.constData());
    QVERIFY2(!r.out.contains("first frame"), r.out.constData());
}

// Each row sets one environment variable that selects how the window draws, and both expect the
// same answer.
void HostProcessTest::webViewsGetSharedContexts_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("graphics");
    // The web engine fails without shared OpenGL contexts, even where the window draws in
    // software.
    // clang-format off
    QTest::newRow("software") << "QT_QUICK_BACKEND" << "software" << QByteArray("shared-contexts=1");
    QTest::newRow("opengl") << "QSG_RHI_BACKEND" << "opengl" << QByteArray("shared-contexts=1");
    // clang-format on
}

void HostProcessTest::webViewsGetSharedContexts()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QByteArray, graphics);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(installHost(dir, qEnvironmentVariable("HOST_FAKE_APP")));
    QProcessEnvironment extra;
    extra.insert(variable, value);
    // The entry reports what it found and fails, so that no window is drawn.
    extra.insert(QStringLiteral("FAKE_APP_MODE"), QStringLiteral("fail"));
    const Run r = run(dir.filePath(QStringLiteral("tasklora")), {}, extra);
    QCOMPARE(r.exitCode, 1);
    // The newline closes the match, so a longer number that merely starts with 1 would not pass.
    QVERIFY2(r.out.contains("graphics: " + graphics + "\n"), r.out.constData());
}

QTEST_GUILESS_MAIN(HostProcessTest)
#include "host_process_test.moc"
