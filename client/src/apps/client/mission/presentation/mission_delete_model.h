// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class MissionActionsStore;
class OpenMissionStore;
struct MissionStoreSet;

// The edit sheet's delete: asked to confirm while the mission is the open one, then deleted on
// the back end through the mission actions; the outcome shows on the window's result host.
class MissionDeleteModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString missionId READ missionId WRITE setMissionId NOTIFY missionIdChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)

public:
    explicit MissionDeleteModel(QObject *parent = nullptr);
    // Tests: these stores, never replaced.
    explicit MissionDeleteModel(const MissionStoreSet &stores, QObject *parent = nullptr);

    QString missionId() const { return m_missionId; }
    void setMissionId(const QString &id);
    bool deleting() const { return m_deleting; }

    // confirmDeleteRequested first, then confirmDelete; ignored while a delete runs.
    Q_INVOKABLE void requestDelete();
    Q_INVOKABLE void confirmDelete();

signals:
    void missionIdChanged();
    void deletingChanged();
    void confirmDeleteRequested();
    void deleteFinished();
    // The outcome's dialog, as the forms tell theirs: {kind, picture, title, message, closeDelay}.
    void dialogRequested(const QVariantMap &dialog);

private:
    void setDeleting(bool on);
    void finished(const QVariantMap &dialog, bool failed);

    ScopedStore<MissionActionsStore> m_actions;
    ScopedStore<OpenMissionStore> m_open;
    QString m_missionId;
    bool m_deleting = false;
};
