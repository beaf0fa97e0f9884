// SPDX-License-Identifier: MIT
#include "chat_action_rules.h"

#include "apps/client/chat/application/chat_lifecycle_engine.h"
#include "apps/client/chat/application/chat_view_records.h"

namespace ChatActionRules {

Card card(const CardInputs &in)
{
    if (in.currentChatId.isEmpty() || !in.currentChatOrigin || in.signedInUserId.isEmpty())
        return Card::none;
    if (in.summaryPhase == ChatLifecyclePhase::archived || *in.currentChatOrigin == ChatOrigin::archive)
        return Card::none;
    if (!in.hasMission || !in.statusMission)
        return Card::none;
    const MissionStatus status = *in.statusMission;
    const bool recorded = in.recordedWorker.has_value();
    if (in.posterUserId == in.signedInUserId) {
        if (status == MissionStatus::published)
            return recorded && !in.phone ? Card::dropWorker : Card::accept;
        if (status == MissionStatus::inProgress)
            return recorded ? Card::dropWorker : Card::none;
        return Card::none;
    }
    if (status == MissionStatus::inProgress && recorded && *in.recordedWorker == in.signedInUserId)
        return Card::giveUp;
    return Card::none;
}

bool cardHasTitle(Card card, bool phone)
{
    if (phone)
        return card == Card::accept || card == Card::dropWorker;
    return card == Card::accept;
}

std::optional<QString> ownMissionId(const ChatSummary *listed, const std::optional<Chat> &record, const QString &chatId)
{
    if (listed)
        return listed->missionId.value_or(QString());
    if (record && !chatId.isEmpty() && record->id() == chatId)
        return record->lastMissionId().value_or(QString());
    return std::nullopt;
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
