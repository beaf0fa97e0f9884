// SPDX-License-Identifier: MIT
// The embedding path of the Windows host on a native parent window of this platform: the
// engine shows its view inside the host's window, the first frame arrives (the host waits
// for it before it shows its window), the view is exposed, and it follows the size the host
// gives its child window.
#include "engine/embedding.h"
#include "engine/engine.h"

#include <QApplication>
#include <QQuickView>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>

#include <xcb/xcb.h>

using namespace engine::embedding;

namespace {

// What the Windows host's MoveWindow does to its child: a native resize by handle.
void moveNativeChild(NativeWindow child, int width, int height)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    const uint32_t values[] = {0, 0, uint32_t(width), uint32_t(height)};
    xcb_configure_window(x11->connection(), xcb_window_t(child),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(x11->connection());
}

} // namespace

class ViewEmbeddingTest : public QObject {
    Q_OBJECT
private slots:
    void viewDrawsInsideTheHostWindowAndFollowsItsSize();
    void noParentNoView();
    void softwareRendererNames_data();
    void softwareRendererNames();
    void gpuDevices_data();
    void gpuDevices();
    void aProcessorDrawnDisplayGetsTheSoftwareSceneGraph();
};

void ViewEmbeddingTest::viewDrawsInsideTheHostWindowAndFollowsItsSize()
{
    // The host's top-level window, a plain native window of this process.
    QWindow host;
    host.setTitle(QStringLiteral("tasklora"));
    host.resize(640, 480);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    ProjectSettings project;
    project.applicationLibraryPath = qEnvironmentVariable("EMBEDDING_APP").toStdWString();
    engine::ViewController *controller = CreateViewController(640, 480, project);
    QVERIFY(ControllerEngine(controller));
    const NativeWindow view = ControllerViewWindow(controller);
    QVERIFY(view != 0);

    int frames = 0;
    SetNextFrameCallback(controller, [&frames] { ++frames; });
    QVERIFY(ShowViewInWindow(controller, NativeWindow(host.winId())));
    ForceRedraw(controller);
    QTRY_COMPARE_WITH_TIMEOUT(frames, 1, 20000);

    QQuickView *quick = controller->view();
    QVERIFY(quick->isExposed());
    QVERIFY(quick->parent());
    QCOMPARE(quick->parent()->winId(), host.winId());
    QCOMPARE(quick->position(), QPoint(0, 0));
    QCOMPARE(quick->size(), QSize(640, 480));

    // The host keeps its child at the client area's size: it moves the child window by its
    // native handle on every size change, as the Windows host does on WM_SIZE.
    host.resize(900, 560);
    QTRY_COMPARE_WITH_TIMEOUT(host.size(), QSize(900, 560), 5000);
    moveNativeChild(view, host.width(), host.height());
    QTRY_COMPARE_WITH_TIMEOUT(quick->size(), QSize(900, 560), 5000);
    // The callback runs on the window's thread, once, and at the swap when that thread draws:
    // before a slot the swap queued, which runs only when the event loop turns again.
    QStringList order;
    bool swapOnWindowThread = false;
    const auto probe = QObject::connect(
        quick, &QQuickWindow::frameSwapped, quick,
        [&swapOnWindowThread] { swapOnWindowThread = QThread::currentThread() == qApp->thread(); },
        Qt::DirectConnection);
    const auto queued = QObject::connect(
        quick, &QQuickWindow::frameSwapped, quick, [&order] { order << QStringLiteral("queued"); },
        Qt::QueuedConnection);
    int more = 0;
    bool onWindowThread = false;
    SetNextFrameCallback(controller, [&] {
        ++more;
        onWindowThread = QThread::currentThread() == qApp->thread();
        order << QStringLiteral("callback");
    });
    ForceRedraw(controller);
    QTRY_COMPARE_WITH_TIMEOUT(more, 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("queued")), 10000);
    QVERIFY(onWindowThread);
    if (swapOnWindowThread)
        QCOMPARE(order.first(), QStringLiteral("callback"));
    // Another frame: the callback is spent.
    ForceRedraw(controller);
    QTRY_COMPARE_WITH_TIMEOUT(order.count(QStringLiteral("queued")), 2, 10000);
    QCOMPARE(more, 1);
    QObject::disconnect(probe);
    QObject::disconnect(queued);

    DestroyViewController(controller);
    // The host's window outlives the engine.
    QVERIFY(host.isVisible());
}

void ViewEmbeddingTest::noParentNoView()
{
    QVERIFY(!ShowViewInWindow(nullptr, 1));
    ProjectSettings project;
    project.applicationLibraryPath = qEnvironmentVariable("EMBEDDING_APP").toStdWString();
    engine::ViewController *controller = CreateViewController(320, 240, project);
    QVERIFY(!ShowViewInWindow(controller, 0));
    DestroyViewController(controller);
}

void ViewEmbeddingTest::softwareRendererNames_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("llvmpipe") << QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("softpipe") << QStringLiteral("softpipe") << true;
    QTest::newRow("swrast") << QStringLiteral("Mesa DRI swrast") << true;
    QTest::newRow("windows") << QStringLiteral("GDI Generic Software Rasterizer") << true;
    QTest::newRow("intel") << QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    QTest::newRow("nvidia") << QStringLiteral("NVIDIA GeForce RTX 3060/PCIe/SSE2") << false;
    QTest::newRow("unknown") << QString() << false;
}

void ViewEmbeddingTest::softwareRendererNames()
{
    QFETCH(QString, renderer);
    QFETCH(bool, software);
    QCOMPARE(engine::isSoftwareGlRenderer(renderer), software);
}

void ViewEmbeddingTest::gpuDevices_data()
{
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<bool>("gpu");
    // clang-format off
    QTest::newRow("none") << QStringList{"null", "tty0"} << false;
    QTest::newRow("display only") << QStringList{"dri/card0"} << false;
    QTest::newRow("render node") << QStringList{"dri/card0", "dri/renderD128"} << true;
    QTest::newRow("nvidia") << QStringList{"nvidiactl", "nvidia0"} << true;
    QTest::newRow("nvidia control only") << QStringList{"nvidiactl"} << false;
    // clang-format on
}

void ViewEmbeddingTest::gpuDevices()
{
    QFETCH(QStringList, nodes);
    QFETCH(bool, gpu);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &node : nodes) {
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(root.filePath(node)).path()));
        QFile f(root.filePath(node));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(engine::hasGpuDevice(root.path()), gpu);
}

// Xvfb draws OpenGL with llvmpipe: the view the engine made draws with the software renderer.
void ViewEmbeddingTest::aProcessorDrawnDisplayGetsTheSoftwareSceneGraph()
{
    ProjectSettings project;
    project.applicationLibraryPath = qEnvironmentVariable("EMBEDDING_APP").toStdWString();
    engine::ViewController *controller = CreateViewController(320, 240, project);
    QVERIFY(ControllerEngine(controller));
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    auto *view = qobject_cast<QQuickWindow *>(controller->nativeWindow());
    QVERIFY(view);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTRY_COMPARE(view->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    DestroyViewController(controller);
}

QTEST_MAIN(ViewEmbeddingTest)
#include "view_embedding_test.moc"
