// SPDX-License-Identifier: MIT
#include "window_controller.h"

#include "services/logger/logger.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMap>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

// Ties one window to a tray icon, its menu and the end of the process. Tray clicks and menu items
// pass through the onTray handlers to showWindow() or exitApp(), which act on the window found by
// topLevelWindow(). For a foreign window on Windows they use Win32 calls; elsewhere they use
// QWindow. A close request comes back through the event filter set in the constructor, which emits
// closing(), removes the tray icon and stops the event loop.
bool isForeign(const QWindow *window)
{
    return window->flags().testFlag(Qt::ForeignWindow);
}

} // namespace

QIcon WindowController::trayIcon(const QString &icoPath)
{
    QMap<int, QImage> deepest; // by width
    QImageReader reader(icoPath, "ico");
    reader.setAutoDetectImageFormat(false);
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        // The size comes from the entry the reader now stands on, so an oversized picture is
        // skipped before read() decodes it.
        if (reader.size().width() > maxTrayIconSide)
            continue;
        const QImage picture = reader.read();
        const QImage held = deepest.value(picture.width());
        // On equal depth the later entry wins. With two 16 px pictures of 8 and 32 bit planes the
        // 32 one is kept in either order; a picture that failed to decode never replaces a good
        // one.
        if (!picture.isNull() && (held.isNull() || picture.bitPlaneCount() >= held.bitPlaneCount()))
            deepest.insert(picture.width(), picture);
    }
    QIcon icon;
    for (const QImage &picture : std::as_const(deepest))
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

WindowController::WindowController(QWindow *window, QObject *parent) : QObject(parent), m_window(window)
{
    if (m_window)
        m_window->installEventFilter(this);
}

WindowController::~WindowController()
{
    removeTrayIcon();
}

void WindowController::initTray(const QString &iconPath)
{
    if (!m_menu) {
        m_menu = std::make_unique<QMenu>();
        connect(m_menu->addAction(QStringLiteral("Show App")), &QAction::triggered, this,
                [this] { onTrayMenuItemClick(MenuItem::ShowApp); });
        connect(m_menu->addAction(QStringLiteral("New tasklora")), &QAction::triggered, this,
                [this] { onTrayMenuItemClick(MenuItem::NewTasklora); });
        connect(m_menu->addAction(QStringLiteral("Exit")), &QAction::triggered, this,
                [this] { onTrayMenuItemClick(MenuItem::Exit); });
    }
    if (!m_tray) {
        m_tray = std::make_unique<QSystemTrayIcon>();
        // Only the left button opens the menu; the right one opens nothing.
        connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                onTrayIconMouseDown();
            else if (reason == QSystemTrayIcon::Context)
                onTrayIconRightMouseDown();
        });
    }
    m_tray->setIcon(trayIcon(iconPath));
    m_tray->setToolTip(QStringLiteral("Tasklora"));
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_tray->show();
}

bool WindowController::trayVisible() const
{
    return m_tray && m_tray->isVisible();
}

QWindow *WindowController::topLevelWindow() const
{
    // m_window is a QPointer, so this is null once the window has been destroyed, and both callers
    // then return early.
    QWindow *top = m_window;
    while (top && top->parent())
        top = top->parent();
    if (!top || !isForeign(top))
        return top;
    // A host window of this process stands behind the wrapper: act on the host's own object.
    for (QWindow *window : QGuiApplication::allWindows()) {
        // handle() is tested before winId() because winId() would create a native window for any
        // QWindow that has none yet.
        if (window != top && !isForeign(window) && window->handle() && window->winId() == top->winId())
            return window;
    }
    return top;
}

void WindowController::showWindow()
{
    QWindow *top = topLevelWindow();
    if (!top)
        return;
#ifdef Q_OS_WIN
    if (isForeign(top)) {
        const HWND host = reinterpret_cast<HWND>(top->winId());
        // SW_SHOW alone would leave a minimised host minimised, while SW_RESTORE on a maximised
        // one would shrink it.
        ShowWindow(host, IsIconic(host) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(host);
        return;
    }
#endif
    // Only the minimised bit is cleared, so a window that was maximised before comes back
    // maximised.
    if (top->windowStates() & Qt::WindowMinimized)
        top->setWindowStates(top->windowStates() & ~Qt::WindowMinimized);
    top->show();
    top->raise();
    top->requestActivate();
}

void WindowController::exitApp()
{
    removeTrayIcon();
    QWindow *top = topLevelWindow();
    if (!top)
        return;
#ifdef Q_OS_WIN
    if (isForeign(top)) {
        // The host destroys its window on WM_CLOSE and ends its message loop.
        PostMessageW(reinterpret_cast<HWND>(top->winId()), WM_CLOSE, 0, 0);
        return;
    }
#endif
    top->close();
}

void WindowController::onTrayIconMouseDown()
{
    tasklora::Logger::info(QStringLiteral("onTrayIconMouseDown"));
    emit trayMenuRequested();
    if (m_menu)
        m_menu->popup(QCursor::pos());
}

void WindowController::onTrayIconRightMouseDown()
{
    tasklora::Logger::info(QStringLiteral("onTrayIconRightMouseDown"));
}

void WindowController::onTrayMenuItemClick(MenuItem item)
{
    switch (item) {
    case MenuItem::ShowApp:
    case MenuItem::NewTasklora:
        showWindow();
        break;
    case MenuItem::Exit:
        exitApp();
        break;
    }
}

void WindowController::removeTrayIcon()
{
    // The destructor, exitApp() and the close event can each get here in one run; the reset
    // pointer turns the later calls into no-ops.
    if (m_tray) {
        m_tray->hide();
        m_tray.reset();
    }
}

bool WindowController::eventFilter(QObject *watched, QEvent *event)
{
    // m_closing is never cleared, so a second Close event neither emits closing() nor calls exit()
    // again.
    if (watched == m_window && event->type() == QEvent::Close && !m_closing) {
        m_closing = true;
        tasklora::Logger::info(QStringLiteral("onWindowClose event"));
        emit closing();
        removeTrayIcon();
        // The window is destroyed by its owner when the loop ends; the process ends with 0.
        QCoreApplication::exit(0);
    }
    // The Close event is passed on rather than swallowed, so the window still handles it as usual.
    return QObject::eventFilter(watched, event);
}
