// SPDX-License-Identifier: MIT
#pragma once

#include "root_layout.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The state of one root frame (desktop, tablet or mobile): which bars it draws for the
// current location, and, on the desktop and tablet, the route-change hook of the guided
// tours. That hook is registered with the router after the frame's first drawn frame, runs
// once at once and then after every change of location, and is removed with the frame.
class RootFrameModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(RootLayout::Kind layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(QQuickItem *frame READ frame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(bool showAppBar READ showAppBar NOTIFY barsChanged)
    Q_PROPERTY(bool showHeader READ showHeader NOTIFY barsChanged)
    Q_PROPERTY(bool showBottomNav READ showBottomNav NOTIFY barsChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
public:
    // What the onboarding tours plug in: called with the frame after every route change of a
    // desktop or tablet frame (and once after its first frame). The frame's item is the
    // context for a tour's overlay.
    using RouteChangeHandler = std::function<void(RootFrameModel &frame)>;
    static void setRouteChangeHandler(RouteChangeHandler handler);

    // Route-change listeners of desktop and tablet frames now registered with the router.
    static int routeListenerCount();
    // Runs the hook of every registered frame once: for the onboarding state, when its
    // flags have gone from loading to loaded.
    static void runRouteChangeHandlers();

    explicit RootFrameModel(QObject *parent = nullptr);
    ~RootFrameModel() override;

    RootLayout::Kind layout() const { return m_layout; }
    void setLayout(RootLayout::Kind layout);
    QQuickItem *frame() const { return m_frame; }
    void setFrame(QQuickItem *frame);

    // Desktop: none on the intro video; tablet: always; mobile: never (it has a header).
    bool showAppBar() const;
    bool showHeader() const { return m_showHeader; }
    bool showBottomNav() const { return m_showBottomNav; }
    bool listening() const { return m_listening; }

    void classBegin() override {}
    void componentComplete() override;

    // Runs the tours' hook; the onboarding state also calls it once its flags are loaded.
    Q_INVOKABLE void handleRouteChange();

signals:
    void layoutChanged();
    void frameChanged();
    void barsChanged();
    void listeningChanged();
    // After every route change of a desktop or tablet frame (once registered).
    void routeChanged();

private:
    void build();
    void startListening();

    RootLayout::Kind m_layout = RootLayout::Desktop;
    QPointer<QQuickItem> m_frame;
    QString m_path;
    bool m_showHeader = false;
    bool m_showBottomNav = false;
    bool m_listening = false;
    bool m_complete = false;
    QMetaObject::Connection m_routeListener;
};
