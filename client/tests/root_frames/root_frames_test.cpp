// SPDX-License-Identifier: MIT
// RootPage in a real window: the frame follows the width, the desktop and tablet frames keep
// exactly one route listener, and the unread counts are refreshed on sign-in only.
#include "../root_support/root_page.h"
#include "app/root/root_frame_model.h"
#include "core/links/chat_unread_source.h"
#include "core/router/default_router.h"
#include "services/locator/locator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives one root page in a real window through session, width and route changes, and reads the
// results back from the current frame and its model. The page, window, fake session and chat stub
// are shared, so the tests depend on their declared order: each goes on from the state the one
// before it left. The sources and the route hook are installed before the page is built, and the
// page is destroyed before the hook is cleared.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

class RootFramesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refreshesUnreadCountsOnSignInOnly();
    void swapsTheFrameAcrossWidths();
    void appBarOnTheIntroVideo();
    void cleanupTestCase();

private:
    QString frameName() const
    {
        // Looked up afresh on each call, because a resize replaces the frame and a kept pointer
        // would go stale. Without a page or a frame the name is empty, so a comparison fails
        // instead of crashing.
        auto *frame = m_page ? m_page->property("frame").value<QQuickItem *>() : nullptr;
        return frame ? frame->objectName() : QString();
    }
    RootFrameModel *frameModel() const
    {
        auto *frame = m_page->property("frame").value<QQuickItem *>();
        return frame ? frame->property("model").value<RootFrameModel *>() : nullptr;
    }
    // Lets two frames be drawn, and the work queued after them run.
    void drawFrames()
    {
        for (int i = 0; i < 2; ++i) {
            // The spy is made before the update is requested, so the swap it waits for cannot slip
            // past.
            QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
            m_window->update();
            QVERIFY(swapped.wait());
        }
        QCoreApplication::processEvents();
    }
    void resizeTo(int width)
    {
        m_window->resize(width, 700);
        m_page->setSize(QSizeF(width, 700));
    }

    std::shared_ptr<FakeSession> m_session = std::make_shared<FakeSession>(true);
    std::shared_ptr<StubChatUnreadSource> m_chat = std::make_shared<StubChatUnreadSource>();
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Declared after the engine and the window, so it is destroyed before them.
    std::unique_ptr<QQuickItem> m_page;
    int m_handlerRuns = 0;
};

void RootFramesTest::initTestCase()
{
    // Qt wants the graphics API chosen before the first QQuickWindow is constructed.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    registerRootSources(m_session, m_chat);
    RootFrameModel::setRouteChangeHandler([this](RootFrameModel &) { ++m_handlerRuns; });
    DefaultRouter::routerProvider().go(QStringLiteral("/home"));

    m_window = std::make_unique<QQuickWindow>();
    QString error;
    m_page = showRootPage(m_engine, *m_window, QSize(1280, 700), error);
    QVERIFY2(m_page, qPrintable(error));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void RootFramesTest::refreshesUnreadCountsOnSignInOnly()
{
    // Started with a session: one refresh after the first frame.
    QTRY_COMPARE(m_chat->refreshCalls(), 1);
    m_session->setConnected(false);
    // A refresh may be queued behind a frame, so the unchanged count means something only after
    // frames have been drawn.
    drawFrames();
    QCOMPARE(m_chat->refreshCalls(), 1);
    m_session->setConnected(true);
    QTRY_COMPARE(m_chat->refreshCalls(), 2);
    m_session->setConnected(true); // a notification while signed in refreshes nothing
    drawFrames();
    QCOMPARE(m_chat->refreshCalls(), 2);
}

void RootFramesTest::swapsTheFrameAcrossWidths()
{
    struct Step {
        int width;
        const char *frame;
        int listeners;
    };
    // The widths sit on both sides of each switch: 1025 is desktop and 1024 tablet, 481 is tablet
    // and 480 mobile. Going back up shows that a swap does not leave a second listener behind.
    const Step steps[]
        = {{1280, "rootDesktop", 1}, {1024, "rootTablet", 1}, {481, "rootTablet", 1},  {480, "rootMobile", 0},
           {1025, "rootDesktop", 1}, {800, "rootTablet", 1},  {1280, "rootDesktop", 1}};
    for (const Step &step : steps) {
        resizeTo(step.width);
        QTRY_COMPARE(frameName(), QString::fromLatin1(step.frame));
        QTRY_COMPARE(RootFrameModel::routeListenerCount(), step.listeners);
        if (step.listeners)
            QTRY_VERIFY(frameModel()->listening());
    }

    // One listener: one run of the tours' hook per route change.
    const int before = m_handlerRuns;
    DefaultRouter::routerProvider().go(QStringLiteral("/myMissions"));
    // Compared without waiting, so the hook has to run inside go().
    QCOMPARE(m_handlerRuns, before + 1);
}

void RootFramesTest::appBarOnTheIntroVideo()
{
    DefaultRouter::routerProvider().go(QStringLiteral("/intro-video"));
    resizeTo(1280);
    QTRY_COMPARE(frameName(), QStringLiteral("rootDesktop"));
    QVERIFY(!frameModel()->showAppBar());
    resizeTo(900);
    QTRY_COMPARE(frameName(), QStringLiteral("rootTablet"));
    QVERIFY(frameModel()->showAppBar());
    DefaultRouter::routerProvider().go(QStringLiteral("/home"));
}

void RootFramesTest::cleanupTestCase()
{
    m_page.reset();
    QCOMPARE(RootFrameModel::routeListenerCount(), 0);
    // The handler captures this, so it must not outlive the test object.
    RootFrameModel::setRouteChangeHandler({});
}

QTEST_MAIN(RootFramesTest)
#include "root_frames_test.moc"
