// SPDX-License-Identifier: MIT
// The challenge controller without a web view: the page it builds, the navigations it lets
// through, and what it does with tokens, errors and expiries; when the web views may open, and
// the shared OpenGL context they are given.
#include "core/app/web_view_sandbox.h"
#include "core/human_check/human_check_controller.h"
#include "services/logger/logger.h"

#include <QOpenGLContext>
#include <QSignalSpy>
#include <QtGui/private/qopenglcontext_p.h>
#include <QtTest>

namespace {

HumanCheckSettings testSettings()
{
    HumanCheckSettings s;
    s.siteKey = QStringLiteral("site-key");
    s.baseUrl = QUrl(QStringLiteral("https://client.example.org/"));
    s.scriptUrl = QUrl(QStringLiteral("http://127.0.0.1:4000/human-check/api.js"));
    return s;
}

} // namespace

class HumanCheckControllerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { HumanCheckController::setSettingsSource(testSettings); }
    void cleanup()
    {
        HumanCheckController::setSettingsSource({});
        logging::resetSink();
    }

    void presetsCarryTheFormsRenderParameters_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("retry");
        QTest::addColumn<QString>("refreshTimeout");
        QTest::addColumn<bool>("refreshOnExpiry");
        // clang-format off
        QTest::newRow("desktop sign-in") << int(HumanCheckController::DesktopSignIn) << "login" << "auto" << "auto" << true;
        QTest::newRow("mobile sign-in") << int(HumanCheckController::MobileSignIn) << "" << "never" << "manual" << true;
        QTest::newRow("password forms") << int(HumanCheckController::PasswordForm) << "" << "never" << "manual" << false;
        // clang-format on
    }
    void presetsCarryTheFormsRenderParameters()
    {
        QFETCH(int, preset);
        QFETCH(QString, action);
        QFETCH(QString, retry);
        QFETCH(QString, refreshTimeout);
        QFETCH(bool, refreshOnExpiry);
        HumanCheckController c;
        c.setPreset(HumanCheckController::Preset(preset));
        const HumanCheckSettings &s = c.settings();
        QCOMPARE(s.action, action);
        QCOMPARE(s.retry, retry);
        QCOMPARE(s.refreshTimeout, refreshTimeout);
        QCOMPARE(s.size, QStringLiteral("normal"));
        QCOMPARE(s.theme, QStringLiteral("light"));
        QCOMPARE(s.language, QStringLiteral("auto"));
        QCOMPARE(s.retryIntervalMs, 8000);
        QCOMPARE(s.refreshExpired, QStringLiteral("auto"));
        QCOMPARE(c.refreshOnExpiry(), refreshOnExpiry);
        QCOMPARE(s.siteKey, QStringLiteral("site-key"));
        QCOMPARE(s.baseUrl, testSettings().baseUrl);
    }

    void pageHoldsParametersAndKeepsHostileTextInert()
    {
        HumanCheckSettings s = testSettings();
        s.siteKey = QStringLiteral("k</script><script>alert(1)</script>\u2028");
        s.action = QStringLiteral("login");
        s.scriptUrl = QUrl(QStringLiteral("https://challenges.example.com/api.js?x=\"><b>&y=1"));
        const QString html = HumanCheckController::pageHtml(s, QStringLiteral("/*channel*/"));
        QVERIFY(html.contains(QStringLiteral("/*channel*/")));
        QVERIFY(html.contains(QStringLiteral("\"retry-interval\":8000")));
        QVERIFY(html.contains(QStringLiteral("\"action\":\"login\"")));
        QVERIFY(html.contains(QStringLiteral("\"refresh-timeout\":\"auto\"")));
        QVERIFY(!html.contains(QStringLiteral("alert(1)</script>")));
        QVERIFY(!html.contains(QChar(0x2028)));
        QVERIFY(html.contains(QStringLiteral("k\\u003c/script>")));
        QVERIFY(!html.contains(QStringLiteral("\"><b>")));
        QCOMPARE(html.count(QStringLiteral("<script")), 3);

        // No action at all when none is set.
        s.action.clear();
        QVERIFY(!HumanCheckController::pageHtml(s, {}).contains(QStringLiteral("\"action\"")));
    }

    void scriptAddressGetsTheCallbackOnce()
    {
        const QUrl url = HumanCheckController::scriptUrlWithCallback(
            QUrl(QStringLiteral("https://h.example/api.js?v=2&onload=evil&render=auto")));
        const QUrlQuery q(url);
        QCOMPARE(q.queryItemValue(QStringLiteral("v")), QStringLiteral("2"));
        QCOMPARE(q.allQueryItemValues(QStringLiteral("onload")),
                 QStringList{QStringLiteral("taskloraHumanCheckReady")});
        QCOMPARE(q.allQueryItemValues(QStringLiteral("render")), QStringList{QStringLiteral("explicit")});
        QCOMPARE(url.path(), QStringLiteral("/api.js"));
    }

    void readyNeedsKeyAndWebAddresses()
    {
        HumanCheckController c;
        QVERIFY(c.ready());
        QVERIFY(!c.beginLoad().isEmpty());
        c.setScriptUrl(QUrl(QStringLiteral("file:///tmp/api.js")));
        QVERIFY(!c.ready());
        QVERIFY(c.beginLoad().isEmpty());
        c.setScriptUrl(testSettings().scriptUrl);
        c.setSiteKey({});
        QVERIFY(!c.ready());
    }

    void navigationIsLockedToThePage()
    {
        HumanCheckController c;
        const QUrl other(QStringLiteral("https://elsewhere.example/"));
        // Nothing before the page is loaded.
        QVERIFY(!c.acceptsNavigation(testSettings().baseUrl, true));
        c.beginLoad();
        QVERIFY(!c.acceptsNavigation(other, true));
        QVERIFY(c.acceptsNavigation(testSettings().baseUrl, true));
        // Exactly one load: the page cannot navigate to its own address again either.
        QVERIFY(!c.acceptsNavigation(testSettings().baseUrl, true));
        // Frames of the service (the script's origin) and blank frames only.
        QVERIFY(c.acceptsNavigation(QUrl(QStringLiteral("http://127.0.0.1:4000/frame/1")), false));
        QVERIFY(c.acceptsNavigation(QUrl(QStringLiteral("about:blank")), false));
        QVERIFY(!c.acceptsNavigation(QUrl(QStringLiteral("http://127.0.0.1:4001/frame")), false));
        QVERIFY(!c.acceptsNavigation(other, false));
        QVERIFY(!c.acceptsNavigation(QUrl(QStringLiteral("file:///etc/passwd")), false));
    }

    void onlyPlainTokensBecomeAHeader_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("accepted");
        // clang-format off
        QTest::newRow("the service's form") << "0.AbC_d-e:f.9" << true;
        QTest::newRow("4096 characters") << QString(4096, QLatin1Char('a')) << true;
        QTest::newRow("4097 characters") << QString(4097, QLatin1Char('a')) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a line break (header injection)") << "abc\r\nX-Evil: 1" << false;
        QTest::newRow("a blank") << "abc def" << false;
        QTest::newRow("not ASCII") << QStringLiteral("abc\u00e9") << false;
        // clang-format on
    }

    void onlyPlainTokensBecomeAHeader()
    {
        QFETCH(QString, token);
        QFETCH(bool, accepted);
        QCOMPARE(HumanCheckController::isAcceptableToken(token), accepted);
        HumanCheckController c;
        auto *bridge = qobject_cast<HumanCheckBridge *>(c.bridge());
        QSignalSpy issued(&c, &HumanCheckController::tokenIssued);
        QMetaObject::invokeMethod(bridge, "reportToken", Q_ARG(QString, token));
        QCOMPARE(c.token(), accepted ? token : QString());
        QCOMPARE(issued.size(), accepted ? 1 : 0);
    }

    void tokenErrorAndExpiry()
    {
        QStringList lines;
        logging::setSink([&lines](const QByteArray &line) { lines << QString::fromUtf8(line); });
        HumanCheckController c;
        auto *bridge = qobject_cast<HumanCheckBridge *>(c.bridge());
        QSignalSpy issued(&c, &HumanCheckController::tokenIssued);
        QSignalSpy pageRefresh(bridge, &HumanCheckBridge::refreshRequested);

        QMetaObject::invokeMethod(bridge, "reportToken", Q_ARG(QString, QStringLiteral("t1")));
        QCOMPARE(c.token(), QStringLiteral("t1"));
        QCOMPARE(issued.size(), 1);

        // An error is logged and answered by a new challenge.
        QMetaObject::invokeMethod(bridge, "reportError", Q_ARG(QString, QStringLiteral("110200")));
        QCOMPARE(pageRefresh.size(), 1);
        QVERIFY(c.token().isEmpty());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("Human check error reported by the page")));
        QVERIFY(!lines.first().contains(QStringLiteral("110200")));

        // Expiry: the sign-in forms refresh, the password forms only drop the token.
        QMetaObject::invokeMethod(bridge, "reportToken", Q_ARG(QString, QStringLiteral("t2")));
        QMetaObject::invokeMethod(bridge, "reportExpired");
        QCOMPARE(pageRefresh.size(), 2);
        QVERIFY(c.token().isEmpty());
        c.setPreset(HumanCheckController::PasswordForm);
        QMetaObject::invokeMethod(bridge, "reportToken", Q_ARG(QString, QStringLiteral("t3")));
        QMetaObject::invokeMethod(bridge, "reportExpired");
        QCOMPARE(pageRefresh.size(), 2);
        QVERIFY(c.token().isEmpty());

        // refresh() by the page's owner.
        QMetaObject::invokeMethod(bridge, "reportToken", Q_ARG(QString, QStringLiteral("t4")));
        c.refresh();
        QVERIFY(c.token().isEmpty());
        QCOMPARE(pageRefresh.size(), 3);
        QCOMPARE(c.refreshCount(), 3);
    }

    // A page whose script could not be fetched, or did not start in time, is said to have failed
    // (and logged), until Retry asks the view for the page again; a script that started is no
    // failure, however late its token.
    void aScriptThatDoesNotLoadIsSaidAndRetried()
    {
        QStringList lines;
        logging::setSink([&lines](const QByteArray &line) { lines << QString::fromUtf8(line); });
        HumanCheckController c;
        auto *bridge = qobject_cast<HumanCheckBridge *>(c.bridge());
        QSignalSpy reload(&c, &HumanCheckController::reloadRequested);
        QVERIFY(!c.loadFailed());

        QVERIFY(!c.beginLoad().isEmpty());
        QMetaObject::invokeMethod(bridge, "reportScriptFailed");
        QVERIFY(c.loadFailed());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("Human check script could not load")));
        c.retryLoad();
        QVERIFY(!c.loadFailed());
        QCOMPARE(reload.size(), 1);

        // No word from the script within the wait (none here): failed as well.
        HumanCheckController::setLoadTimeout(std::chrono::milliseconds(0));
        QVERIFY(!c.beginLoad().isEmpty());
        QTRY_VERIFY(c.loadFailed());
        c.retryLoad();
        QVERIFY(!c.beginLoad().isEmpty());
        QMetaObject::invokeMethod(bridge, "reportScriptLoaded");
        QCoreApplication::processEvents();
        QVERIFY(!c.loadFailed());
        HumanCheckController::setLoadTimeout(HumanCheckController::defaultLoadTimeout);

        // The page reports both from the script element and the script's own start.
        const QString html = HumanCheckController::pageHtml(testSettings(), {});
        QVERIFY(html.contains(QStringLiteral("onerror=\"taskloraHumanCheckReadyFailed()\"")));
        QVERIFY(html.contains(QStringLiteral("send('reportScriptLoaded', [])")));
    }

    // The client never turns the web engine's sandbox off: as root the web views stay closed,
    // unless whoever started it turned the sandbox off in the environment.
    void webViewsOpenOnlyWithTheSandboxOrWhenItWasTurnedOff_data()
    {
        QTest::addColumn<bool>("root");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<int>("decision");
        using D = WebViewSandbox::Decision;
        // clang-format off
        QTest::newRow("user") << false << QByteArray() << int(D::sandboxed);
        QTest::newRow("root") << true << QByteArray() << int(D::refusedAsRoot);
        QTest::newRow("root, variable empty") << true << QByteArray("") << int(D::refusedAsRoot);
        QTest::newRow("root, turned off by the caller") << true << QByteArray("1") << int(D::sandboxTurnedOff);
        QTest::newRow("user, turned off by the caller") << false << QByteArray("1") << int(D::sandboxTurnedOff);
        // clang-format on
    }
    void webViewsOpenOnlyWithTheSandboxOrWhenItWasTurnedOff()
    {
        QFETCH(bool, root);
        QFETCH(QByteArray, variable);
        QFETCH(int, decision);
        QCOMPARE(int(WebViewSandbox::decide(root, variable)), decision);
        QVERIFY(!WebViewSandbox().refusal().isEmpty());
    }

    // The context the web views share is installed only once it exists: a failed one is left
    // out (the web engine then draws without OpenGL), and one installed stays for the run.
    void onlyAWorkingSharedContextIsInstalled()
    {
        QCOMPARE(QOpenGLContext::globalShareContext(), nullptr);
        int made = 0;
        WebViewSandbox::prepareGraphics([&made](QOpenGLContext &) {
            ++made;
            return false;
        });
        QCOMPARE(made, 1);
        QCOMPARE(QOpenGLContext::globalShareContext(), nullptr);
        // Asked again, it tries again.
        WebViewSandbox::prepareGraphics([&made](QOpenGLContext &) {
            ++made;
            return true;
        });
        QCOMPARE(made, 2);
        QOpenGLContext *installed = QOpenGLContext::globalShareContext();
        QVERIFY(installed);
        WebViewSandbox::prepareGraphics([&made](QOpenGLContext &) {
            ++made;
            return true;
        });
        QCOMPARE(made, 2);
        QCOMPARE(QOpenGLContext::globalShareContext(), installed);
        qt_gl_set_global_share_context(nullptr);
        delete installed;
    }
};

QTEST_MAIN(HumanCheckControllerTest)
#include "human_check_controller_test.moc"
