// SPDX-License-Identifier: MIT
#pragma once

#include "model/geolocation.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

// What the header and the action card above a conversation read of the mission state and do
// through it: the current scope's open mission, and the three actions of the card. The mission
// state holder provides it; registered in the locator under this type.
class ChatMissionCard : public QObject {
    Q_OBJECT
public:
    struct Snapshot {
        // A mission state holder is there (nobody signed in: none).
        bool available = false;
        bool hasMission = false;
        // The open mission: it may still be another chat's while this chat's loads.
        QString missionId;
        QString posterId;
        QString missionTitle;
        std::optional<MissionStatus> statusMission;
        // The accepted worker recorded for the chat: absent without an entry; an entry may hold
        // no user id.
        std::optional<std::optional<QString>> recordedWorker;
        // A mission operation runs: the card takes no taps.
        bool busy = false;
    };

    using QObject::QObject;

    // The open mission as the card of `chatId` reads it; an empty snapshot without one.
    virtual Snapshot missionCard(const QString &chatId) const = 0;
    // Each gives "" or none on success, else the failure text.
    virtual QCoro::Task<std::optional<QString>> acceptWorker(QString chatId) = 0;
    virtual QCoro::Task<std::optional<QString>> dropWorker(QString chatId) = 0;
    virtual QCoro::Task<std::optional<QString>> dropMission(QString chatId) = 0;

signals:
    // The snapshot may read otherwise (a change of the state, or of the scope).
    void changed();
};
