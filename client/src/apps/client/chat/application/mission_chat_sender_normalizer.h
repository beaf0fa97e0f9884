// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_state.h"

#include "model/chat.h"
#include "model/mission.h"
#include "model/mission_link.h"

#include <QList>

#include <optional>

// The first message of a chat that a request opened is the requester's introduction; when the
// back end attributes it to the poster it is shown as the requester's. A first message that is
// not the link's introduction text is the sender's own and is never moved.
class MissionChatSenderNormalizer {
public:
    // Changes the first element of `messages` in place, or nothing.
    static void applyFirstMissionIntroSenderCorrection(const std::optional<Chat> &chat,
                                                       const std::optional<MissionLink> &link,
                                                       QList<ChatViewMessage> &messages,
                                                       const std::optional<Mission> &mission);
};
