// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/chat_lifecycle_phase.h"

#include "model/chat.h"
#include "model/geolocation.h"

#include <QString>

#include <optional>

// What the card above a conversation offers, and who the conversation is with. Pure
// functions over the chat-list state and the open mission.
struct ChatSummary;

namespace ChatActionRules {

enum class Card { none, accept, dropWorker, giveUp };

struct CardInputs {
    QString currentChatId;
    std::optional<ChatOrigin> currentChatOrigin;
    // Phase of the current chat's listed summary; none when it is not listed.
    std::optional<ChatLifecyclePhase> summaryPhase;
    bool hasMission = false;
    std::optional<MissionStatus> statusMission;
    // The accepted worker recorded for the current chat: absent without an entry; an entry
    // may hold no user id.
    std::optional<std::optional<QString>> recordedWorker;
    QString posterUserId; // the open mission's poster
    QString signedInUserId; // "" when nobody is signed in
    bool phone = false;
};

// By role: the poster chooses or drops the worker, the recorded worker may give the mission up,
// anybody else gets no card. Both sides of an active chat list it under "myMissions", so the
// section cannot tell them apart.
Card card(const CardInputs &in);
// The poster's card on the phone always carries the title line; the desktop one only above the
// accept button.
bool cardHasTitle(Card card, bool phone);

// The selected chat's own mission: its listed row's, else its own record's (a listed record
// stands for the chat until its answer). None while neither is there; "" for a chat without one.
std::optional<QString> ownMissionId(const ChatSummary *listed, const std::optional<Chat> &record,
                                    const QString &chatId);

// The first participant other than the user, named as the chat lists name it (a public name
// with text, else the login) on every layout; the participant id without a user record. ""
// when there is nobody else.
QString otherUserName(const Chat &chat, const QString &signedInUserId);

} // namespace ChatActionRules
