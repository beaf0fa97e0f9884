// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Decisions behind DoubleBackToCloseApp and PwaUpdateListener. Both wrappers
// only act on platforms this client does not ship on; elsewhere they show
// their child unchanged.
class PlatformWrappers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool doubleBackActive READ doubleBackActive CONSTANT)
public:
    enum BackDecision { LeavePage, PassToRoute, ShowBarAndStay };
    Q_ENUM(BackDecision)

    // True only on Android, where the back guard is installed.
    static bool isDoubleBackPlatform();
    bool doubleBackActive() const { return isDoubleBackPlatform(); }

    // One back press under the guard: a second press while the wrapper's bar
    // is still visible leaves; a route with local history handles it itself;
    // otherwise the bar is shown and the page stays.
    static BackDecision decideBackPress(bool barVisible, bool routeHandlesBack);
};
