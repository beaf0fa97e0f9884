// SPDX-License-Identifier: MIT
// "Show App" and "Exit" act on the top-level window: the view itself when it is one, the
// host's window when the view is shown inside it (as the engine embeds it for the host).
#include "core/window/window_controller.h"

#include <QApplication>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

class WindowTrayTest : public QObject {
    Q_OBJECT
private slots:
    void actionsReachTheHostWindow();
    void actionsReachAStandAloneView();
};

void WindowTrayTest::actionsReachTheHostWindow()
{
    QWindow host;
    host.resize(480, 360);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    std::unique_ptr<QWindow> wrapper(QWindow::fromWinId(host.winId()));
    QQuickView view;
    view.setParent(wrapper.get());
    view.resize(480, 360);
    view.show();

    WindowController controller(&view);
    QCOMPARE(controller.topLevelWindow(), &host);

    host.hide();
    QTRY_VERIFY(!host.isVisible());
    controller.onTrayMenuItemClick(WindowController::MenuItem::ShowApp);
    QTRY_VERIFY(host.isVisible());
    host.hide();
    controller.onTrayMenuItemClick(WindowController::MenuItem::NewTasklora);
    QTRY_VERIFY(host.isVisible());

    controller.onTrayMenuItemClick(WindowController::MenuItem::Exit);
    QTRY_VERIFY(!host.isVisible());
    QVERIFY(!controller.trayVisible());
    view.setParent(nullptr);
}

void WindowTrayTest::actionsReachAStandAloneView()
{
    QQuickView view;
    view.resize(320, 240);
    WindowController controller(&view);
    QCOMPARE(controller.topLevelWindow(), &view);
    controller.onTrayMenuItemClick(WindowController::MenuItem::ShowApp);
    QTRY_VERIFY(view.isVisible());
}

QTEST_MAIN(WindowTrayTest)
#include "window_tray_test.moc"
