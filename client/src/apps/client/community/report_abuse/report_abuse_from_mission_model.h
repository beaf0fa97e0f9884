// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

#include <memory>

class OpenMissionSource;
class ViewedUser;
class ViewedUsers;

// The report form over the poster's missions. Underneath lies the reported user's profile over
// the open mission, once that user's record has arrived and a mission is open; a tap beside the
// form leads to that profile, and does nothing while either is unknown.
class ReportAbuseFromMissionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString reportedUserId READ reportedUserId WRITE setReportedUserId NOTIFY reportedUserIdChanged)
    Q_PROPERTY(QString profileUserId READ profileUserId NOTIFY changed)
    Q_PROPERTY(QString missionId READ missionId NOTIFY changed)
    Q_PROPERTY(bool underlayShown READ underlayShown NOTIFY changed)

public:
    explicit ReportAbuseFromMissionModel(QObject *parent = nullptr);
    ReportAbuseFromMissionModel(OpenMissionSource *missions, QObject *parent);
    ~ReportAbuseFromMissionModel() override;

    const QString &reportedUserId() const { return m_reportedUserId; }
    void setReportedUserId(const QString &id);

    // The id of the loaded user record, "" until it has arrived. A reload keeps it: the
    // profile underneath reads the same holder and loads it again when it is built.
    QString profileUserId() const { return m_profileUserId; }
    // The open mission's id, "" when none is open.
    QString missionId() const;
    bool underlayShown() const { return !profileUserId().isEmpty() && !missionId().isEmpty(); }

    // Where a tap beside the form leads: the profile over the map for both ids, "" for nowhere.
    QString besideTarget() const;
    // Goes there; false when the tap does nothing.
    Q_INVOKABLE bool tapBeside();

signals:
    void reportedUserIdChanged();
    void changed();

private:
    void readProfile();

    QPointer<OpenMissionSource> m_missions;
    // The scope's viewed users, followed; each viewed user announces its own changes.
    ScopedStore<ViewedUsers, &QObject::destroyed> m_profiles;
    QPointer<ViewedUser> m_profile;
    QString m_reportedUserId;
    QString m_profileUserId;
};
