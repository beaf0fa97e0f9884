// SPDX-License-Identifier: MIT
#include "chat_action_link.h"

namespace {

std::optional<MissionLink> requestLinkOfChat(const OpenMissionState &open, const QString &chatId)
{
    if (open.missionRequestLinks) {
        for (const MissionLink &link : *open.missionRequestLinks) {
            if (link.chatId() == chatId)
                return link;
        }
    }
    if (open.mission) {
        const std::optional<MissionLink> &own = open.mission->currentUserRequestLink();
        if (own && own->chatId() == chatId)
            return own;
    }
    return std::nullopt;
}

} // namespace

std::optional<MissionLink> chatActionLink(const OpenMissionState &open, const QString &chatId)
{
    if (std::optional<MissionLink> link = requestLinkOfChat(open, chatId))
        return link;
    // The worker's own request stands in only when it is this mission's and this chat's:
    // another worker's link must never be acted on.
    const std::optional<MissionLink> &fallback = open.hasLinkMission;
    const bool namesNoChat = !fallback || !fallback->chatId() || fallback->chatId()->isEmpty();
    if (fallback && open.mission && fallback->missionId() == open.mission->id()
        && (namesNoChat || fallback->chatId() == chatId))
        return fallback;
    return std::nullopt;
}
