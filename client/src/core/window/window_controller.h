// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <memory>

class QMenu;
class QSystemTrayIcon;

// The main window's tray icon and menu, and the close sequence:
// closing the window removes the tray icon, destroys the window and ends the process with 0.
class WindowController : public QObject {
    Q_OBJECT
public:
    enum class MenuItem { ShowApp, NewTasklora, Exit };
    Q_ENUM(MenuItem)

    explicit WindowController(QWindow *window, QObject *parent = nullptr);
    ~WindowController() override;

    // Sets the tray icon, its tooltip and its menu (once; later calls set them anew).
    void initTray(const QString &iconPath);
    // The pictures of an icon file a tray shows (up to `maxTrayIconSide` px; the deepest of each
    // size). The file's large entry is a compressed PNG, which Qt's icon reader decodes by asking
    // every image-format plug-in installed; the tray never shows it.
    static constexpr int maxTrayIconSide = 64;
    static QIcon trayIcon(const QString &icoPath);
    bool trayVisible() const;
    QMenu *trayMenu() const { return m_menu.get(); }

    // Both act on the top-level window: the view itself, or the host's window when the
    // view is shown inside one (the Windows host), whose message loop "Exit" ends.
    void showWindow();
    void exitApp();
    QWindow *topLevelWindow() const;

    // Tray events, as the tray icon reports them.
    void onTrayIconMouseDown();
    void onTrayIconRightMouseDown();
    void onTrayMenuItemClick(MenuItem item);

signals:
    void trayMenuRequested();
    void closing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void removeTrayIcon();

    QPointer<QWindow> m_window;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    bool m_closing = false;
};
