// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include "apps/client/mission/application/open_mission_store.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class OpenMissionStore;

// The header of the chat shown beside a mission: the open mission's title and the requester
// of the chat's request. It reads the mission holder and never changes it; the conversation
// below it draws itself from the chat id.
class ChatFromMissionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString chatId READ chatId WRITE setChatId NOTIFY chatIdChanged)
    // The route the close button goes to: "viewMission", "missionLinks" or "viewMissionFromRequest".
    Q_PROPERTY(QString backRoute READ backRoute WRITE setBackRoute NOTIFY backRouteChanged)

    Q_PROPERTY(bool hasMission READ hasMission NOTIFY changed)
    Q_PROPERTY(QString missionTitle READ missionTitle NOTIFY changed)
    // Empty when no request of the mission carries this chat.
    Q_PROPERTY(QString requesterLogin READ requesterLogin NOTIFY changed)
    // Empty for the default picture.
    Q_PROPERTY(QString requesterPhotoPath READ requesterPhotoPath NOTIFY changed)

public:
    explicit ChatFromMissionModel(QObject *parent = nullptr);
    explicit ChatFromMissionModel(OpenMissionStore *provider, QObject *parent = nullptr);

    QString chatId() const { return m_chatId; }
    void setChatId(const QString &id);
    QString backRoute() const { return m_backRoute; }
    void setBackRoute(const QString &route);

    bool hasMission() const;
    QString missionTitle() const;
    QString requesterLogin() const;
    QString requesterPhotoPath() const;

    // {name, parameters} of the close button: the back route for the open mission.
    Q_INVOKABLE QVariantMap closeRoute() const;

    // The request that carries the chat: the first of the mission's requests with this chat,
    // else the signed-in user's own request on the mission when it carries it.
    static std::optional<MissionLink> linkOfChat(const OpenMissionState &state, const QString &chatId);

signals:
    void chatIdChanged();
    void backRouteChanged();
    void changed();

private:
    std::optional<MissionLink> link() const;

    // The scope's open mission, followed.
    ScopedStore<OpenMissionStore> m_provider;
    QString m_chatId;
    QString m_backRoute;
};
