// SPDX-License-Identifier: MIT
#include "root_frame_model.h"

#include "after_next_frame.h"
#include "core/router/default_router.h"
#include "nav_rules.h"
#include "services/logger/logger.h"

namespace {
// Keeps one frame's bars in step with the router and runs a process-wide hook on route changes.
// componentComplete builds the bars and, off mobile, has startListening run after the next frame.
// The handler and the list of listening frames are shared by all frames, so the handler can be set
// or cleared at any time.
RootFrameModel::RouteChangeHandler &routeChangeHandler()
{
    static RootFrameModel::RouteChangeHandler handler;
    return handler;
}
QList<QPointer<RootFrameModel>> &listeningFrames()
{
    static QList<QPointer<RootFrameModel>> frames;
    return frames;
}
} // namespace

void RootFrameModel::setRouteChangeHandler(RouteChangeHandler handler)
{
    routeChangeHandler() = std::move(handler);
}

int RootFrameModel::routeListenerCount()
{
    return int(listeningFrames().size());
}

void RootFrameModel::runRouteChangeHandlers()
{
    // Works on a copy, since a hook may add or destroy frames during the loop; a destroyed one
    // reads as null.
    const QList<QPointer<RootFrameModel>> frames = listeningFrames();
    for (const QPointer<RootFrameModel> &frame : frames) {
        if (frame)
            frame->handleRouteChange();
    }
}

RootFrameModel::RootFrameModel(QObject *parent) : QObject(parent) {}

RootFrameModel::~RootFrameModel()
{
    if (m_listening) {
        QObject::disconnect(m_routeListener);
        // This has to happen here: once ~QObject has cleared the QPointers, the entry could no
        // longer be found by this address.
        listeningFrames().removeAll(QPointer<RootFrameModel>(this));
    }
}

void RootFrameModel::setLayout(RootLayout::Kind layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    emit layoutChanged();
    // Before completion nothing is built, as componentComplete does it with the final layout.
    if (m_complete)
        build();
}

void RootFrameModel::setFrame(QQuickItem *frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    emit frameChanged();
}

bool RootFrameModel::showAppBar() const
{
    switch (m_layout) {
    case RootLayout::Desktop:
        return NavRules::desktopShowsAppBar(m_path);
    case RootLayout::Tablet:
        return true;
    case RootLayout::Mobile:
        break;
    }
    return false;
}

void RootFrameModel::componentComplete()
{
    m_complete = true;
    RouterState *state = DefaultRouter::routerProvider().state();
    // Connected before startListening connects its slot. Qt calls slots in connection order, so
    // the bars are up to date when the hook runs.
    connect(state, &RouterState::changed, this, &RootFrameModel::build);
    build();
    if (m_layout != RootLayout::Mobile)
        runAfterNextFrame(m_frame, this, [this] { startListening(); });
}

void RootFrameModel::build()
{
    const RouterState *state = DefaultRouter::routerProvider().state();
    m_path = state->path();
    const bool hasQuery = !state->queryParameters().isEmpty();
    m_showHeader = NavRules::shouldShowHeader(m_path, hasQuery, state->location());
    m_showBottomNav = NavRules::shouldShowBottomNav(m_path, hasQuery);
    if (m_layout == RootLayout::Mobile) {
        // The path only: a query may carry tokens or personal values.
        tasklora::Logger::debug(QStringLiteral("ROUTE => ") + m_path);
        tasklora::Logger::debug(QStringLiteral("showHeader => ") + QLatin1String(m_showHeader ? "true" : "false")
                                + QStringLiteral(" | showBottomNav => ")
                                + QLatin1String(m_showBottomNav ? "true" : "false"));
    }
    emit barsChanged();
}

void RootFrameModel::startListening()
{
    // A second connection would run the hook twice per change. The layout is tested again because
    // it may have turned mobile while waiting for the frame.
    if (m_listening || m_layout == RootLayout::Mobile)
        return;
    m_routeListener = connect(DefaultRouter::routerProvider().state(), &RouterState::changed, this,
                              &RootFrameModel::handleRouteChange);
    m_listening = true;
    listeningFrames() << QPointer<RootFrameModel>(this);
    emit listeningChanged();
    // The current route was set before the connection, so no signal will come for it.
    handleRouteChange();
}

void RootFrameModel::handleRouteChange()
{
    // A frame that turned mobile after registering stays connected but does nothing.
    if (m_layout == RootLayout::Mobile)
        return;
    emit routeChanged();
    // An empty handler tests false; the signal above is still sent.
    if (const RouteChangeHandler &handler = routeChangeHandler())
        handler(*this);
}
