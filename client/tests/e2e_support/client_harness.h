// SPDX-License-Identifier: MIT
// The whole client against the seeded loopback test back end, for end-to-end tests, galleries
// and timed tools: the back end, a private asset folder with its settings, the client started
// as the entry starts it in a QQuickView, and a seeded user signed in.
//
//   e2e::ClientHarness client;
//   client.prepare({"signin-e2e", e2e::stubChallengeSettings()}); // back end, assets, settings
//   client.backend().data()[...] = ...;                            // optional seed changes
//   client.start();                                                // tours seen, window shown
//   client.signIn("amina");                                        // optional
//
// Each step returns false with error() saying why; tests wrap them in QVERIFY2.
#pragma once

#include "test_backend.h"

#include <QDir>
#include <QPoint>
#include <QQuickItem>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class ClientApplication;
class MapMarkerLayer;
class QQuickView;
class QQuickWindow;

namespace e2e {

// The client's assets (pictures, video, icons), without its settings (the "envs" folder).
void copyAssets(const QDir &from, const QDir &to);

// Settings lines for the stub challenge the test back end serves ("%1": its address).
QStringList stubChallengeSettings();
// Settings lines for map tiles and addresses served by the test back end.
QStringList backendMapSettings();

// The first visible item named `name` below `root`, or the first visible one `match` takes.
QQuickItem *findVisible(QQuickItem *root, const QString &name);
QQuickItem *findVisible(QQuickItem *root, const std::function<bool(QQuickItem *)> &match);
// Also inside invisible parents (a picture drawn through a mask).
QQuickItem *findAny(QQuickItem *root, const QString &name);
QPoint centreOf(const QQuickItem *item);
// Scrolls the lists and scroll views around `item` so that its centre shows; then a real
// left click there (whatever lies on top at that point takes it). False when the centre stays
// outside the window.
bool bringIntoView(QQuickItem *item);
bool clickItem(QQuickItem *item);
// A shown marker of `layer` that no control of its map covers: its index, and in `at` a point
// of it in the layer's coordinates; -1 when every shown marker lies under a control.
int markerClearOfControls(const MapMarkerLayer *layer, QPointF *at);
// No popup is shown or still fading out: a modal one takes every click until its exit
// transition has ended, after its holder already reports it closed.
bool popupsGone(QQuickWindow *window);
// Every toast shown, dismissed at once, so that none lies over what a test clicks next.
void dismissToasts();

// From the first prepare() of a test run on, a QML script warning ("<file>.qml:<line>: ...", a
// TypeError or a ReferenceError of the client's QML) fails the test function it comes in.
void failEveryTestOnQmlScriptWarnings();

struct ClientSetup {
    // The single-instance socket lives in a runtime folder of this harness alone, so that a
    // client running on this machine, or in another test, is left alone; "USER" becomes
    // "<instanceName>-<pid>".
    QString instanceName;
    // Settings lines beside the back end's addresses; "%1" stands for the back end's address.
    QStringList settings;
    // The address the client is given for the back end (its requests and sockets), from the
    // back end's own one: a relay in front of it. Unset: the back end's own address.
    std::function<QString(const QString &backendUrl)> clientAddress;
};

struct StartOptions {
    QSize size{1280, 800};
    // The guided tours are marked as seen.
    bool toursSeen = true;
    // More tours marked as seen, by their storage keys (a chat's tours, which `toursSeen` leaves).
    QStringList alsoSeen;
    // A stored session for this seeded user, so that the client starts signed in.
    QString storedSessionLogin;
    // The stored session keeps its user's id, as a sign-in writes it; false: the form of files
    // written before the id was kept, whose start waits for the user.
    bool storedUserId = true;
    // Called with the view before the client starts, while its engine has read no QML yet.
    std::function<void(QQuickView *)> beforeStart;
    // Called with the view once the client has started, before the view is shown.
    std::function<void(QQuickView *)> beforeShown;
};

class ClientHarness {
public:
    ClientHarness();
    ~ClientHarness();
    ClientHarness(const ClientHarness &) = delete;
    ClientHarness &operator=(const ClientHarness &) = delete;

    // Starts the seeded back end, copies the assets and writes the settings file.
    [[nodiscard]] bool prepare(const ClientSetup &setup);
    // Registers the dependencies, starts ClientApplication in a shown view at `options.size`
    // and waits until the router has a location.
    [[nodiscard]] bool start(const StartOptions &options = {});
    // start() with a stored session for the seeded user `login`, then waits until the home page
    // is shown and that session has signed the user in.
    [[nodiscard]] bool startSignedIn(const QString &login, StartOptions options = {});
    // Signs a seeded user in through the AuthService, as the sign-in page does; true when the
    // client view is granted.
    [[nodiscard]] bool signIn(const QString &login);
    // Switches the language and waits for the switch to end.
    void switchLanguage(const QString &locale);
    // The client, then its window.
    void stop();

    testbackend::TestBackend &backend() const { return *m_backend; }
    QString baseUrl() const;
    // The assets, in a data folder laid out as installed: assets/, and qml/ for the modules
    // loaded on first use.
    QString assetsPath() const { return m_data.filePath(QStringLiteral("assets")); }
    QQuickView *view() const { return m_view.get(); }
    ClientApplication *app() const { return m_app.get(); }
    QString error() const { return m_error; }

    // Items of the window's tree by object name.
    QQuickItem *item(const QString &name) const;
    QQuickItem *anyItem(const QString &name) const;
    // A left click in the middle of the visible item; false when there is none.
    bool click(const QString &name);

private:
    bool fail(const QString &why);

    std::unique_ptr<testbackend::TestBackend> m_backend;
    QTemporaryDir m_data;
    QTemporaryDir m_runtime;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<ClientApplication> m_app;
    QString m_error;
};

// Galleries: a pause for animations and asynchronous pictures, with a frame asked for.
void settle(QQuickWindow &window, int ms = 900);
// Tests: lets `window` draw `count` frames from now and runs the work queued after them, so that
// what a change lays out is in place; false when a frame does not come.
bool drawFrames(QQuickWindow &window, int count = 2);
// For a look at what a test shows: when TASKLORA_SHOTS names a folder, lets `window` draw what
// the last step changed and writes "<name>.png" there; otherwise nothing.
void shootIfAsked(QQuickWindow &window, const QString &name);

// A gallery's pictures: one folder (the program's first argument, else `fallback`), a PNG a
// shot, each path printed on stdout.
class ShotFolder {
public:
    ShotFolder(int argc, char **argv, const QString &fallback);
    QString path() const { return m_folder; }
    // Settles `window` for `settleMs`, then writes "<name>.png"; false when it was not written.
    bool shoot(QQuickWindow &window, const QString &name, int settleMs = 900);
    int written() const { return m_written; }

private:
    QString m_folder;
    int m_written = 0;
};

} // namespace e2e
