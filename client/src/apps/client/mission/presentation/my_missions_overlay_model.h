// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class OpenMissionStore;

// What the pages drawn over My missions need of the open mission: its id, for a page that
// takes it once as it opens, and closing it from the sheet's backdrop. Follows the scope.
class MyMissionsOverlayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "" while no mission is open, and signed out.
    Q_PROPERTY(QString openMissionId READ openMissionId NOTIFY changed)

public:
    explicit MyMissionsOverlayModel(QObject *parent = nullptr);
    // Tests: this store, never replaced.
    explicit MyMissionsOverlayModel(OpenMissionStore *store, QObject *parent = nullptr);

    QString openMissionId() const;
    Q_INVOKABLE void closeOpenMission();

signals:
    void changed();

private:
    ScopedStore<OpenMissionStore> m_open;
};
