// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/chat_lifecycle_phase.h"

#include "model/mission.h"
#include "model/mission_link.h"
#include "models/page_list.h"

#include <QString>

#include <optional>

// What the open conversation reads of the mission state: the one open mission and its links,
// for the first-message correction. The mission state holder provides it; registered in the
// locator under this type.
class ChatMissionContext {
public:
    struct Snapshot {
        std::optional<MissionLink> hasLinkMission;
        std::optional<Mission> mission;
        std::optional<PageList<MissionLink>> missionRequestLinks;
    };

    virtual ~ChatMissionContext() = default;
    virtual Snapshot missionContext() const = 0;
};

// What the open conversation reads of the chat-list state: the phase of a listed chat (its
// summary in the chats list, else in the archived list), none when it is in neither. The
// chat-list state holder of the user's scope provides it; a conversation reads it through a
// guard, never as an owner.
class ChatThreadPhases {
public:
    virtual ~ChatThreadPhases() = default;
    virtual std::optional<ChatLifecyclePhase> phaseOf(const QString &chatId) const = 0;
};
