// SPDX-License-Identifier: MIT
// The challenge component in a real web view, served the stub script by the test back end:
// a token reaches C++, refresh issues a new one, errors and expiries start a new challenge,
// and the view does not leave its page.
#include "core/app/web_view_sandbox.h"
#include "core/human_check/human_check_controller.h"
#include "engine/engine.h"
#include "routes_human_check.h"
#include "test_backend.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// A statically linked QML module is left out by the linker unless something refers to it, and
// these macros are that reference. They stand outside any namespace because the symbols they
// declare are global.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// Searches the visual children depth first and returns the first web view, or null. The root
// itself is not tested and must not be null. Matching by class name also finds types derived in
// QML and needs no web engine header.
QQuickItem *findWebView(QQuickItem *root)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->inherits("QQuickWebEngineView"))
            return child;
        if (QQuickItem *found = findWebView(child))
            return found;
    }
    return nullptr;
}

} // namespace

// One back end serves the stub script to the whole run, while each test builds its own window
// through show and loses it in cleanup. The site key chooses how the stub behaves: test-key yields
// tokens, error-key reports errors and expire-key lets tokens run out. Tests then wait on the
// controller's signals and state, since everything in the page happens asynchronously.
class HumanCheckWebViewTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests; a QSKIP in here skips them all, whereas a failed QVERIFY makes
    // the run fail.
    void initTestCase()
    {
        m_backend = std::make_unique<testbackend::TestBackend>();
        testbackend::installHumanCheckRoutes(*m_backend);
        QVERIFY(m_backend->start() != 0);

        // Can the web engine run here at all? Without a working display or render process
        // every test below would only time out.
        QQuickView probe;
        // Asked before the first web view is created; a refusal counts as a failure and not as a
        // reason to skip.
        QVERIFY(WebViewSandbox().prepareWebView());
        QQmlComponent component(probe.engine());
        // The page is a data URL, so the probe depends on neither network nor back end. The end of
        // the render process is only a signal, so the dead property keeps it for the wait below.
        component.setData("import QtQuick\nimport QtWebEngine\n"
                          "WebEngineView { width: 50; height: 50; property bool dead: false\n"
                          "  onRenderProcessTerminated: dead = true\n"
                          "  url: 'data:text/html,<p>ok</p>' }\n",
                          QUrl(QStringLiteral("qrc:/probe.qml")));
        std::unique_ptr<QObject> web(component.create());
        if (!web)
            QSKIP(qPrintable(QStringLiteral("The web engine is not available: ") + component.errorString()));
        // An item made by a component has no visual parent, and without one it would not belong to
        // the window that is shown.
        qobject_cast<QQuickItem *>(web.get())->setParentItem(probe.contentItem());
        probe.show();
        const bool loaded = QTest::qWaitFor(
            [&] {
                // Either outcome ends the wait: the render process died, or the page is fully
                // loaded. That is why dead is looked at again afterwards.
                return web->property("dead").toBool()
                    || (web->property("loadProgress").toInt() == 100 && !web->property("loading").toBool());
            },
            30000);
        if (!loaded || web->property("dead").toBool())
            QSKIP("The web engine could not start here");
    }

    // The window and its page go first, so the settings source is emptied only when no view of
    // this test is left.
    void cleanup()
    {
        m_view.reset();
        HumanCheckController::setSettingsSource({});
    }

    void tokenReachesCppAndRefreshIssuesANewOne()
    {
        HumanCheckController *c = show(QStringLiteral("test-key"));
        // The spy is attached before waitForToken runs the event loop, so the first token is
        // counted and the total after one refresh is 2.
        QSignalSpy issued(c, &HumanCheckController::tokenIssued);
        waitForToken(c);
        QVERIFY(c->token().startsWith(QStringLiteral("human-check-token-")));
        const QString first = c->token();

        // The page carries the client's address; the script came from the back end.
        QQuickItem *web = findWebView(m_view->rootObject());
        QVERIFY(web);
        QCOMPARE(web->property("url").toUrl(), QUrl(QStringLiteral("https://client.tasklora.test/")));
        QVERIFY(!m_backend->requestsTo(QStringLiteral("/human-check/api.js")).isEmpty());

        c->refresh();
        // refresh drops the old token at once, so the wait that follows cannot be satisfied by it.
        QVERIFY(c->token().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!c->token().isEmpty(), 30000);
        QVERIFY(c->token() != first);
        QCOMPARE(issued.size(), 2);
    }

    void errorIsAnsweredByANewChallenge()
    {
        HumanCheckController *c = show(QStringLiteral("error-key"));
        QSignalSpy errors(c, &HumanCheckController::errorOccurred);
        // The second error is the proof: it can come only from a challenge started after the
        // first. The counts are lower bounds because the stub goes on failing.
        QTRY_VERIFY_WITH_TIMEOUT(errors.size() >= 2, 30000);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("110200"));
        QVERIFY(c->refreshCount() >= 1);
        QVERIFY(c->token().isEmpty());
    }

    void expiryStartsANewChallenge()
    {
        HumanCheckController *c = show(QStringLiteral("expire-key"));
        QSignalSpy expired(c, &HumanCheckController::expired);
        QSignalSpy issued(c, &HumanCheckController::tokenIssued);
        // A second token without any call from the test means that the expiry of the first led to
        // a new challenge.
        QTRY_VERIFY_WITH_TIMEOUT(issued.size() >= 2, 30000);
        QVERIFY(expired.size() >= 1);
        QVERIFY(c->refreshCount() >= 1);
    }

    void viewStaysOnItsPage()
    {
        HumanCheckController *c = show(QStringLiteral("test-key"));
        waitForToken(c);
        QQuickItem *web = findWebView(m_view->rootObject());
        QVERIFY(web);
        // Two ways out are tried, moving the page itself and opening a new window. Both scripts
        // run asynchronously, so nothing can be concluded right after these calls.
        QMetaObject::invokeMethod(
            web, "runJavaScript",
            Q_ARG(QString, QStringLiteral("location.href = '%1/test/echo'").arg(m_backend->baseUrl())));
        QMetaObject::invokeMethod(web, "runJavaScript",
                                  Q_ARG(QString, QStringLiteral("window.open('https://example.org')")));
        // Give the engine time to try, by a round trip through the page.
        const int before = c->refreshCount();
        // The new token has to come from the same page, so its arrival shows that the page is
        // still there and working.
        c->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!c->token().isEmpty(), 30000);
        QVERIFY(c->refreshCount() == before + 1);
        QCOMPARE(web->property("url").toUrl(), QUrl(QStringLiteral("https://client.tasklora.test/")));
        // The back end saw no request either, so the navigation was stopped before it reached the
        // network.
        QVERIFY(m_backend->requestsTo(QStringLiteral("/test/echo")).isEmpty());
    }

    // A script whose server does not answer: the view says the check could not load and offers
    // Retry, which loads the page again once the server is back.
    void aScriptThatCannotBeFetchedIsSaidAndRetried()
    {
        // A server of its own: the engine keeps no connection to it and has none of its answers.
        testbackend::TestBackend scripts;
        testbackend::installHumanCheckRoutes(scripts);
        QVERIFY(scripts.start() != 0);
        // Starting and then closing the listener gives a real address at which nobody answers.
        scripts.stopListening();
        // The third argument replaces the shared back end as the script's server; the empty
        // language leaves the page language unset.
        HumanCheckController *c = show(QStringLiteral("test-key"), {}, scripts.baseUrl());
        QVERIFY(c);
        QTRY_VERIFY_WITH_TIMEOUT(c->loadFailed(), 30000);
        QQuickItem *failed = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("humanCheckLoadFailed"));
        QVERIFY(failed && failed->isVisible());
        QQuickItem *retry = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("humanCheckRetryButton"));
        QVERIFY(retry && retry->isVisible());

        // The server has to listen again before the click, because Retry loads the page at once.
        QVERIFY(scripts.resumeListening());
        // The click goes to the window, so the centre of the button is mapped from its own
        // coordinates to those of the scene.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
        waitForToken(c);
        QVERIFY(!c->loadFailed());
        QVERIFY(!failed->isVisible());
    }

    // The challenge is asked for in "auto" language: the page's words follow the client's
    // language through the web view's, whatever the system's.
    void theChallengeSpeaksTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("success");
        QTest::addColumn<QString>("direction");
        QTest::newRow("en_US") << "en_US"
                               << "en-US"
                               << "Success!"
                               << "ltr";
        // The blank before the exclamation mark is a no-break space, and it has to match exactly.
        QTest::newRow("fr_FR") << "fr_FR"
                               << "fr-FR" << QStringLiteral("Succ\u00e8s\u00a0!") << "ltr";
        QTest::newRow("ar_SA") << "ar_SA"
                               << "ar-SA" << QStringLiteral("\u062a\u0645 \u0628\u0646\u062c\u0627\u062d!") << "rtl";
        // The wording differs from the ar_SA row, so the region must reach the page along with the
        // language.
        QTest::newRow("ar_DZ") << "ar_DZ"
                               << "ar-DZ" << QStringLiteral("\u0645\u0644\u064a\u062d\u060c \u0646\u062c\u062d\u062a!")
                               << "rtl";
        // Here the tag is more than the locale with a hyphen: the language part changes from ta to
        // zgh. The expected word is in Tifinagh letters, which run from left to right.
        QTest::newRow("ta_DZ") << "ta_DZ"
                               << "zgh-DZ" << QStringLiteral("\u2d62\u2d3b\u2d37\u2d37\u2d30!") << "ltr";
    }
    void theChallengeSpeaksTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, tag);
        QFETCH(QString, success);
        QFETCH(QString, direction);
        QCOMPARE(HumanCheckController::languageTag(locale), tag);
        HumanCheckController *c = show(QStringLiteral("test-key"), tag);
        QVERIFY(c);
        QCOMPARE(c->pageLanguage(), tag);
        // The script is still told "auto", so the right words below can come only from the
        // language of the web view.
        QVERIFY(c->settings().language == QLatin1String("auto"));
        waitForToken(c);
        QQuickItem *web = findWebView(m_view->rootObject());
        QVERIFY(web);
        // Polled, because pageText gives an empty string when the page does not answer in time.
        QTRY_COMPARE_WITH_TIMEOUT(pageText(web, QStringLiteral("navigator.language")), tag, 30000);
        // The page puts a check mark before the word. trimmed removes blanks at the ends only, so
        // the no-break space inside the French text stays.
        QTRY_COMPARE_WITH_TIMEOUT(
            pageText(web, QStringLiteral("document.querySelector('#challenge').innerText")).trimmed(),
            QStringLiteral("\u2713") + success, 30000);
        // Needs no polling: the text has just been found, so the element that carries the
        // direction exists.
        QCOMPARE(pageText(web, QStringLiteral("document.querySelector('#challenge div').dir")), direction);
    }

private:
    // What `script` gives in the page, as text; empty until the page answers.
    QString pageText(QQuickItem *web, const QString &script)
    {
        QJSEngine *engine = m_view->engine();
        // runJavaScript hands its result to a JavaScript function. The closure built here writes
        // that result into sink, an object that this function can read as well.
        QJSValue sink = engine->newObject();
        QJSValue callback
            = engine->evaluate(QStringLiteral("(function (sink) { return function (r) { sink.text = String(r); }; })"))
                  .call({sink});
        QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, callback));
        // Waits for the property to exist and not for text in it, so an empty result counts as an
        // answer. String(r) also turns null and undefined into words.
        if (!QTest::qWaitFor([&] { return sink.hasProperty(QStringLiteral("text")); }, 10000))
            return {};
        // innerText may break lines between elements; they are removed so that callers compare a
        // single line.
        return sink.property(QStringLiteral("text")).toString().remove(QLatin1Char('\n'));
    }

    // Builds a new window around HumanCheck.qml and returns the controller found in its root item,
    // or null if the file did not load. The controller belongs to the view, so the pointer is good
    // only until m_view is replaced or reset.
    HumanCheckController *show(const QString &siteKey, const QString &language = {}, const QString &server = {})
    {
        const QString script
            = (server.isEmpty() ? m_backend->baseUrl() : server) + QStringLiteral("/human-check/api.js");
        // Has to be set before setSource, because the controller created by the QML takes its
        // settings from here. The values are captured by copy since the function outlives this
        // call.
        HumanCheckController::setSettingsSource([siteKey, script, language] {
            HumanCheckSettings s;
            s.pageLanguage = language;
            s.siteKey = siteKey;
            s.baseUrl = QUrl(QStringLiteral("https://client.tasklora.test/"));
            s.scriptUrl = QUrl(script);
            return s;
        });
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(320, 90);
        m_view->setSource(QUrl(QStringLiteral("qrc:/Tasklora/Core/qml/core/HumanCheck.qml")));
        m_view->show();
        auto *controller = m_view->rootObject()
            ? m_view->rootObject()->property("controller").value<HumanCheckController *>()
            : nullptr;
        return controller;
    }

    // A failed check returns from this helper only: the test is marked as failed, but its
    // remaining lines still run.
    void waitForToken(HumanCheckController *c)
    {
        QVERIFY(c);
        QTRY_VERIFY_WITH_TIMEOUT(!c->token().isEmpty(), 30000);
    }

private:
    // Lives for the whole run, so its record of requests covers all tests so far and not just the
    // current one.
    std::unique_ptr<testbackend::TestBackend> m_backend;
    std::unique_ptr<QQuickView> m_view;
};

// Written by hand because QTEST_MAIN would create the application first, while the graphics have
// to be prepared before any QGuiApplication exists.
int main(int argc, char **argv)
{
    // As the product's entry: the software renderer where no GPU can draw, and the shared
    // OpenGL contexts the web engine needs under either renderer.
    engine::prepareGraphics();
    QGuiApplication app(argc, argv);
    HumanCheckWebViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "human_check_webview_test.moc"
