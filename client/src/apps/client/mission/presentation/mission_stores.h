// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/mission/application/mission_provider.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The current scope's mission holder for QML bindings; follows the scope, so a binding reads
// the next user's holder after a sign-in or sign-out. Null before the start and where the
// missions feature is not built.
class MissionStores : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(MissionProvider *missions READ missions NOTIFY storesChanged)
public:
    explicit MissionStores(QObject *parent = nullptr);

    MissionProvider *missions() const;

signals:
    void storesChanged();
};
