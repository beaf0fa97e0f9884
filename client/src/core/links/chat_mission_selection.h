// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// What the chat-list state does to the mission state when a chat is selected: the chat's
// mission becomes the one open mission (its header and action card read it), or there is none.
// The mission state holder provides it; registered in the locator under this type.
class ChatMissionSelection {
public:
    virtual ~ChatMissionSelection() = default;
    // Never fails: a mission that cannot be loaded keeps the previous context.
    virtual QCoro::Task<> loadChatMission(QString missionId) = 0;
    virtual void clearChatMission() = 0;
};
