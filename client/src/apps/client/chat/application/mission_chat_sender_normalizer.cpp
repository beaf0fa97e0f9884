// SPDX-License-Identifier: MIT
#include "mission_chat_sender_normalizer.h"

#include "chat_view_records.h"

#include <QSet>

void MissionChatSenderNormalizer::applyFirstMissionIntroSenderCorrection(const std::optional<Chat> &chat,
                                                                         const std::optional<MissionLink> &link,
                                                                         QList<ChatViewMessage> &messages,
                                                                         const std::optional<Mission> &mission)
{
    if (messages.isEmpty() || !link)
        return;
    const QString requester = link->requestorUser().id();
    if (requester.isEmpty())
        return;
    const ChatViewMessage &first = messages.first();
    const QString sender = first.sentBy;
    if (sender == requester)
        return;
    // Only the introduction itself is re-attributed: when the poster writes first (a chat
    // opened by accepting a request carries no introduction), the message stays theirs.
    const QString introduction = link->introductionMessage().value_or(QString()).trimmed();
    if (introduction.isEmpty() || first.kind != ChatViewMessageKind::text || first.message.trimmed() != introduction)
        return;

    std::optional<QString> owner;
    if (mission && mission->id() == link->missionId())
        owner = mission->proposalUser().id();

    bool correct = false;
    if (owner) {
        correct = !owner->isEmpty() && sender == *owner;
    } else {
        QSet<QString> participants;
        if (chat && chat->participants()) {
            for (const ChatParticipant &p : *chat->participants())
                participants.insert(ChatViewRecords::participantUserId(p));
        }
        correct = participants.size() == 2 && participants.contains(requester) && participants.contains(sender);
    }
    if (correct)
        messages.first().sentBy = requester;
}
