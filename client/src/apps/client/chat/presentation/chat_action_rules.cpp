// SPDX-License-Identifier: MIT
#include "chat_action_rules.h"

#include "apps/client/chat/application/chat_lifecycle_engine.h"
#include "apps/client/chat/application/chat_view_records.h"

namespace ChatActionRules {

Card card(const CardInputs &in)
{
    if (in.currentChatId.isEmpty() || !in.currentChatOrigin)
        return Card::none;
    if (in.summaryPhase == ChatLifecyclePhase::archived)
        return Card::none;
    if (!in.hasMission || !in.statusMission)
        return Card::none;
    const ChatOrigin origin = *in.currentChatOrigin;
    const MissionStatus status = *in.statusMission;
    const bool recorded = in.recordedWorker.has_value();
    switch (origin) {
    case ChatOrigin::archive:
        return Card::none;
    case ChatOrigin::myMissions:
        if (status == MissionStatus::published)
            return recorded && !in.phone ? Card::dropWorker : Card::accept;
        if (status == MissionStatus::inProgress)
            return recorded ? Card::dropWorker : Card::none;
        return Card::none;
    case ChatOrigin::requests:
        if (status == MissionStatus::inProgress && recorded && *in.recordedWorker == in.signedInUserId)
            return Card::giveUp;
        return Card::none;
    }
    return Card::none;
}

bool cardHasTitle(Card card, std::optional<ChatOrigin> origin, bool phone)
{
    if (card == Card::none)
        return false;
    if (phone)
        return origin == ChatOrigin::myMissions;
    return card == Card::accept;
}

QString otherUserName(const Chat &chat, const QString &signedInUserId)
{
    if (!chat.participants())
        return {};
    for (const ChatParticipant &participant : *chat.participants()) {
        // A participant is the user through its user record; the record's own id otherwise.
        if (ChatViewRecords::participantUserId(participant) == signedInUserId)
            continue;
        const std::optional<LimitedUser> &user = participant.user();
        if (!user)
            return participant.id();
        return ChatListResolution::displayNameFromLimitedUser(*user);
    }
    return {};
}

} // namespace ChatActionRules
