// SPDX-License-Identifier: MIT
#include "root_frame_tours.h"

#include "app/onboarding/onboarding_notifier.h"
#include "app/root/root_frame_model.h"
#include "core/router/default_router.h"

#include <QPointer>

namespace RootFrameTours {

namespace {
// Holds the one connection that attach makes and detach cuts, beside the handler set in
// RootFrameModel; both are process-wide, so one notifier is served at a time.
QMetaObject::Connection &loadedConnection()
{
    static QMetaObject::Connection connection;
    return connection;
}
} // namespace

void attach(OnboardingNotifier &notifier)
{
    // Without this, attaching again would leave the earlier notifier's loadFinished connected.
    detach();
    RootFrameModel::setRouteChangeHandler([holder = QPointer<OnboardingNotifier>(&notifier)](RootFrameModel &frame) {
        // The handler can outlive the notifier, and holder is then null.
        if (!holder || frame.layout() == RootLayout::Mobile)
            return;
        const QString path = DefaultRouter::routerProvider().state()->path();
        holder->handleRouteChange(frame.layout() == RootLayout::Tablet, path, frame.frame());
    });
    // A frame that ran its hook while the flags were still loading did nothing: run it again.
    loadedConnection() = QObject::connect(&notifier, &OnboardingNotifier::loadFinished, &notifier,
                                          [] { RootFrameModel::runRouteChangeHandlers(); });
}

void detach()
{
    // Before the first attach the connection is empty, and disconnect just returns false.
    QObject::disconnect(loadedConnection());
    RootFrameModel::setRouteChangeHandler({});
}

} // namespace RootFrameTours
