// SPDX-License-Identifier: MIT
#include "chat_lifecycle_engine.h"

#include "chat_view_records.h"

#include "services/logger/logger.h"

#include <algorithm>

using tasklora::Logger;

namespace {

// Sorts chats into requests, active ones and the archive from the chat, its mission and the
// mission links, and turns them into list rows. buildChatLinkRow gathers what is known about one
// chat; resolveChatLists takes those rows, asks ChatLifecycleEngine::resolve for the phase, and
// fills a summary that lands in the open or the archived list, both sorted at the end. The
// functions that pick a link or a mission id for the user go through bestOwnLink, which relies on
// preferMissionLink. Nothing is remembered between calls, so a changed link or mission shows only
// after resolving again.
bool lifecycleHasText(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

// The current link counts without a look at its chat id, as the caller has already tied it to this
// chat; links from the list must name the chat themselves.
bool currentUserIsRequestorOnThisChat(const Chat &chat, const std::optional<MissionLink> &currentLink,
                                      const QString &userId, const QList<MissionLink> &missionLinks)
{
    if (currentLink && currentLink->requestorUser().id() == userId)
        return true;
    return std::any_of(missionLinks.begin(), missionLinks.end(), [&](const MissionLink &link) {
        return lifecycleHasText(link.chatId()) && *link.chatId() == chat.id() && link.requestorUser().id() == userId;
    });
}

// Ranks are only compared with one another. A status not named here gets 0 and so loses even to a
// rejected link.
int lifecycleLinkRank(const MissionLink &link)
{
    switch (link.linkStatus().value()) {
    case MissionLinkStatus::accepted:
        return 3;
    case MissionLinkStatus::pending:
        return 2;
    case MissionLinkStatus::rejected:
        return 1;
    default:
        return 0;
    }
}

// The user's own links on this chat, folded to the preferred one.
std::optional<MissionLink> bestOwnLink(const QString &chatId, const QString &userId, const QList<MissionLink> &ownLinks)
{
    std::optional<MissionLink> best;
    for (const MissionLink &link : ownLinks) {
        if (!lifecycleHasText(link.chatId()) || *link.chatId() != chatId || link.requestorUser().id() != userId)
            continue;
        // Every link that gets here is the user's own, so preferMissionLink decides by status and
        // then by date. The first match is taken as it is, since there is nothing to compare it
        // with yet.
        best = best ? ChatListResolution::preferMissionLink(*best, link, userId) : link;
    }
    return best;
}

} // namespace

// The archive flags come first and need no mission; without a mission they are the whole answer.
// After them the mission's status decides, and a combination that no rule covers leaves the chat
// unarchived.
bool ChatLifecycleEngine::isArchived(const Chat &chat, const std::optional<MissionLink> &currentLink,
                                     const QString &userId, const std::optional<Mission> &mission,
                                     const QList<MissionLink> &missionLinks)
{
    if (chat.isArchived().value_or(false))
        return true;
    // A participant's flag counts for that participant alone: the other side archiving the chat
    // does not archive it for this user.
    if (!userId.isEmpty() && chat.participants()) {
        for (const ChatParticipant &p : *chat.participants()) {
            if (ChatViewRecords::participantUserId(p) == userId && p.archived().value_or(false))
                return true;
        }
    }
    if (!mission)
        return false;
    const MissionStatus status = mission->missionStatus();
    // An open mission nobody was accepted for archives its chat once no link names that chat. If
    // the mission points to chat c1 and the links name just c2, c1 is archived; a link naming c1,
    // whatever its status, keeps it out of this rule.
    if (status == MissionStatus::published && !mission->acceptedUser()) {
        // Either side may hold the connection, the chat through its last mission or the mission
        // through its chat id, so both are checked.
        const bool missionsChat = (lifecycleHasText(chat.lastMissionId()) && *chat.lastMissionId() == mission->id())
            || (lifecycleHasText(mission->chatId()) && *mission->chatId() == chat.id());
        const bool linked = std::any_of(missionLinks.begin(), missionLinks.end(), [&](const MissionLink &link) {
            return lifecycleHasText(link.chatId()) && *link.chatId() == chat.id();
        });
        if (missionsChat && !linked)
            return true;
    }
    // The rules below compare ids with the user's, so they need a signed-in user; the one above
    // does not.
    if (userId.isEmpty())
        return false;
    // Someone else got the mission, so the chat of a requestor who was passed over is archived.
    // The mission's proposer, who is no requestor here, keeps it.
    if (status == MissionStatus::inProgress && mission->acceptedUser() && mission->acceptedUser()->id() != userId
        && currentUserIsRequestorOnThisChat(chat, currentLink, userId, missionLinks))
        return true;
    // A finished or cancelled mission archives the chat for its proposer and its accepted user.
    // Another requestor is not matched here.
    if (status == MissionStatus::done || status == MissionStatus::cancelled) {
        if (mission->proposalUser().id() == userId
            || (mission->acceptedUser() && mission->acceptedUser()->id() == userId))
            return true;
    }
    return false;
}

// The link's status plays no part: a rejected request is still a request. It stops being one when
// the mission is in progress with this user accepted.
bool ChatLifecycleEngine::isRequest(const QString &userId, const std::optional<MissionLink> &currentLink,
                                    const std::optional<Mission> &mission)
{
    if (!currentLink || userId.isEmpty() || currentLink->requestorUser().id() != userId)
        return false;
    if (mission && mission->missionStatus() == MissionStatus::inProgress && mission->acceptedUser()
        && mission->acceptedUser()->id() == userId)
        return false;
    return true;
}

ChatLifecyclePhase ChatLifecycleEngine::resolve(const Chat &chat, const std::optional<MissionLink> &currentLink,
                                                const QString &userId, const std::optional<Mission> &mission,
                                                const QList<MissionLink> &missionLinks)
{
    // Archived is tested before request because both can hold: when u1 asked and u2 was accepted
    // for a mission in progress, isRequest is true for u1, yet the chat belongs in the archive.
    const bool archived = isArchived(chat, currentLink, userId, mission, missionLinks);
    const ChatLifecyclePhase phase = archived     ? ChatLifecyclePhase::archived
        : isRequest(userId, currentLink, mission) ? ChatLifecyclePhase::request
                                                  : ChatLifecyclePhase::active;
    QStringList links;
    for (const MissionLink &link : missionLinks)
        links << link.id() + QLatin1Char(':') + link.linkStatus().name();
    Logger::info(QStringLiteral("[ChatLifecycleEngine] chatId=") + chat.id() + QStringLiteral(" missionId=")
                 + (mission ? mission->id() : QStringLiteral("null")) + QStringLiteral(" acceptedUserId=")
                 + (mission && mission->acceptedUser() ? mission->acceptedUser()->id() : QStringLiteral("null"))
                 + QStringLiteral(" currentLinkId=") + (currentLink ? currentLink->id() : QStringLiteral("null"))
                 + QStringLiteral(" missionLinks=[") + links.join(QStringLiteral(", "))
                 + QStringLiteral("] isArchived=") + (archived ? QStringLiteral("true") : QStringLiteral("false"))
                 + QStringLiteral(" phase=") + nameOf(phase));
    return phase;
}

namespace ChatListResolution {

// The user's own link beats another's whatever the status, so an own pending link wins over
// someone else's accepted one; then rank decides, then the later request. The result refers to one
// of the arguments and must not outlive it.
const MissionLink &preferMissionLink(const MissionLink &a, const MissionLink &b, const QString &userId)
{
    const bool aMine = a.requestorUser().id() == userId;
    const bool bMine = b.requestorUser().id() == userId;
    if (aMine != bMine)
        return aMine ? a : b;
    const int ra = lifecycleLinkRank(a), rb = lifecycleLinkRank(b);
    if (ra != rb)
        return ra > rb ? a : b;
    // Equal instants give b, so in a fold over a list the later entry wins a full tie.
    return a.linkRequestDatetime().compareInstant(b.linkRequestDatetime()) > 0 ? a : b;
}

// The user's links are searched first; the request link carried by the mission is the second
// choice. No user id means no link.
std::optional<MissionLink> missionLinkForCurrentUser(const QString &chatId, const std::optional<QString> &userId,
                                                     const std::optional<Mission> &mission,
                                                     const QList<MissionLink> &ownLinks)
{
    if (!lifecycleHasText(userId))
        return std::nullopt;
    if (auto best = bestOwnLink(chatId, *userId, ownLinks))
        return best;
    if (mission && mission->currentUserRequestLink()) {
        const MissionLink &link = *mission->currentUserRequestLink();
        if (lifecycleHasText(link.chatId()) && *link.chatId() == chatId)
            return link;
        // The mission's link may not name this chat. It is still accepted if it belongs to the
        // mission and the mission itself names the chat.
        if (link.missionId() == mission->id() && mission->chatId() && *mission->chatId() == chatId)
            return link;
    }
    return std::nullopt;
}

// The preferred own link decides even if its mission id is empty; the chat's last mission is used
// just when no own link matches.
QString missionIdForChatResolution(const Chat &chat, const std::optional<QString> &userId,
                                   const QList<MissionLink> &ownLinks)
{
    if (lifecycleHasText(userId)) {
        if (const auto best = bestOwnLink(chat.id(), *userId, ownLinks))
            return best->missionId();
    }
    return lifecycleHasText(chat.lastMissionId()) ? *chat.lastMissionId() : QString();
}

QString effectiveMissionIdForChat(const Chat &chat, const std::optional<QString> &userId,
                                  const QList<MissionLink> &ownLinks)
{
    const QString id = missionIdForChatResolution(chat, userId, ownLinks);
    if (!id.isEmpty())
        return id;
    // Reached with an empty id, which includes an own link that carries no mission id; the chat's
    // last mission then gets its chance.
    return lifecycleHasText(chat.lastMissionId()) ? *chat.lastMissionId() : QString();
}

// A chat without messages is placed by the time of the request, and failing that by its creation,
// so every row has a date to sort by.
DateTime activityAtForRow(const Chat &chat, const std::optional<MissionLink> &currentLink)
{
    if (chat.lastMessageTime())
        return *chat.lastMessageTime();
    if (currentLink)
        return currentLink->linkRequestDatetime();
    return chat.createdDate();
}

// An archived chat still gets the tab it would belong to: requests if the user was the requestor,
// otherwise the user's missions.
ChatOrigin inboxTabForSummary(ChatLifecyclePhase phase, const std::optional<MissionLink> &currentLink,
                              const QString &userId)
{
    switch (phase) {
    case ChatLifecyclePhase::request:
        return ChatOrigin::requests;
    case ChatLifecyclePhase::archived:
        return currentLink && !userId.isEmpty() && currentLink->requestorUser().id() == userId ? ChatOrigin::requests
                                                                                               : ChatOrigin::myMissions;
    case ChatLifecyclePhase::active:
        break;
    }
    return ChatOrigin::myMissions;
}

std::optional<ChatParticipant> otherChatParticipant(const Chat &chat, const std::optional<QString> &userId)
{
    if (!chat.participants() || chat.participants()->isEmpty())
        return std::nullopt;
    const QList<ChatParticipant> &all = *chat.participants();
    // Without a user id nobody can be ruled out, so the second participant is taken, or the sole
    // one.
    if (!lifecycleHasText(userId))
        return all.size() == 1 ? all.first() : all.at(1);
    for (const ChatParticipant &p : all) {
        if (ChatViewRecords::participantUserId(p) != *userId)
            return p;
    }
    // The user is the only participant listed; buildChatLinkRow then turns to
    // counterpartyFallback.
    return std::nullopt;
}

QString displayNameFromLimitedUser(const LimitedUser &user)
{
    // A public name made of blanks counts as missing, so the login is shown instead.
    const QString publicName = user.publicName().value_or(QString()).trimmed();
    return publicName.isEmpty() ? user.login() : publicName;
}

QString displayNameFromParticipant(const ChatParticipant &participant)
{
    return participant.user() ? displayNameFromLimitedUser(*participant.user()) : participant.id();
}

ChatCounterparty counterpartyFallback(const Chat &chat, const std::optional<QString> &userId,
                                      const std::optional<MissionLink> &currentLink,
                                      const std::optional<Mission> &mission)
{
    auto of = [](const LimitedUser &u) { return ChatCounterparty{displayNameFromLimitedUser(u), u.id(), u.photoId()}; };
    const bool signedIn = lifecycleHasText(userId);
    // With link and mission both known, the two ends are clear: the requestor sees the proposer
    // and the proposer sees the requestor. A user who is neither falls through to the looser rules
    // below.
    if (signedIn && currentLink && mission) {
        if (currentLink->requestorUser().id() == *userId)
            return of(mission->proposalUser());
        if (mission->proposalUser().id() == *userId)
            return of(currentLink->requestorUser());
    }
    if (signedIn && currentLink && currentLink->requestorUser().id() != *userId)
        return of(currentLink->requestorUser());
    if (signedIn && mission && mission->proposalUser().id() != *userId)
        return of(mission->proposalUser());
    // From here on no person is known, so the row gets a name but neither a user id nor a photo.
    const QString title = chat.title().value_or(QString()).trimmed();
    if (!title.isEmpty())
        return ChatCounterparty{title, std::nullopt, std::nullopt};
    return ChatCounterparty{QStringLiteral("Conversation"), std::nullopt, std::nullopt};
}

ChatLinkRow buildChatLinkRow(const Chat &chat, const std::optional<QString> &userId,
                             const std::optional<MissionLink> &currentLink, const std::optional<Mission> &mission,
                             const QList<MissionLink> &missionLinks)
{
    // The values are given by position and must follow the field order of ChatLinkRow; the six
    // empty ones are filled in below.
    ChatLinkRow row{currentLink, chat, mission, missionLinks, {}, {}, {}, {}, {}, {}};
    if (currentLink)
        row.missionId = currentLink->missionId();
    else if (mission)
        row.missionId = mission->id();
    else
        row.missionId = chat.lastMissionId().value_or(QString());
    // Without a mission id the title stays unset. With id 42 and no mission title at hand it reads
    // "Mission 42".
    if (!row.missionId.isEmpty()) {
        row.missionTitle
            = mission && !mission->title().isEmpty() ? mission->title() : QStringLiteral("Mission ") + row.missionId;
    }
    row.activityAt = activityAtForRow(chat, currentLink);
    if (const auto other = otherChatParticipant(chat, userId)) {
        row.title = displayNameFromParticipant(*other);
        row.counterpartyUserId = ChatViewRecords::participantUserId(*other);
        row.counterpartyPhotoId = other->user() ? other->user()->photoId() : std::nullopt;
    } else {
        const ChatCounterparty fallback = counterpartyFallback(chat, userId, currentLink, mission);
        row.title = fallback.title;
        row.counterpartyUserId = fallback.userId;
        row.counterpartyPhotoId = fallback.photoId;
    }
    return row;
}

QString lastMessageTimeText(const DateTime &time)
{
    const qint64 us = time.microsecondsSinceEpoch();
    // Rounds down for times before 1970 too, which keeps the remainder between 0 and 999: -1 µs
    // gives -1 ms and 999 µs, where plain division would give 0 ms and -1 µs.
    const qint64 ms = us >= 0 ? us / 1000 : (us - 999) / 1000;
    const int micro = int(us - ms * 1000);
    QString text = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // Padded to three digits, as they continue the milliseconds: 1005 µs ends in ".001005Z". Whole
    // milliseconds get no extra digits.
    if (micro != 0)
        text += QStringLiteral("%1").arg(micro, 3, 10, QLatin1Char('0'));
    return text + QLatin1Char('Z');
}

ResolvedChatLists resolveChatLists(const std::optional<QString> &currentUserId, const QList<ChatLinkRow> &rows)
{
    const QString userId = currentUserId.value_or(QString());
    ResolvedChatLists out;
    for (const ChatLinkRow &row : rows) {
        // Repeated rows for a chat add its id once, but each row still gets a summary of its own
        // below.
        if (!out.chatIdAliases.contains(row.chat.id())) {
            out.chatIds << row.chat.id();
            out.chatIdAliases.insert(row.chat.id(), row.chat.id());
        }
        const ChatLifecyclePhase phase
            = ChatLifecycleEngine::resolve(row.chat, row.currentLink, userId, row.mission, row.missionLinks);
        auto summary = std::make_shared<ChatSummary>();
        summary->chatId = row.chat.id();
        summary->title = row.title;
        summary->missionId
            = !row.missionId.isEmpty() ? std::optional<QString>(row.missionId) : row.chat.lastMissionId();
        summary->missionTitle = row.missionTitle;
        summary->subtitle = row.chat.lastMessageTime()
            ? qtTrId("last_message_at") + QLatin1Char(' ') + lastMessageTimeText(*row.chat.lastMessageTime())
            : qtTrId("Click_to_show_messages");
        summary->phase = phase;
        // Unlike inboxTab, the origin sends an archived chat to the archive whoever made the
        // request.
        summary->origin = phase == ChatLifecyclePhase::request ? ChatOrigin::requests
            : phase == ChatLifecyclePhase::active              ? ChatOrigin::myMissions
                                                               : ChatOrigin::archive;
        summary->inboxTab = inboxTabForSummary(phase, row.currentLink, userId);
        // Archived chats carry no group mission id. The others take the row's mission, or the
        // chat's last one if the row has none.
        if (phase != ChatLifecyclePhase::archived) {
            if (!row.missionId.isEmpty())
                summary->groupMissionId = row.missionId;
            else if (lifecycleHasText(row.chat.lastMissionId()))
                summary->groupMissionId = row.chat.lastMissionId();
        }
        summary->activityAt = row.activityAt;
        summary->counterpartyUserId = row.counterpartyUserId;
        summary->counterpartyPhotoId = row.counterpartyPhotoId;
        summary->lastMessageAt = row.chat.lastMessageTime();
        (phase == ChatLifecyclePhase::archived ? out.archivedChats : out.chats) << summary;
    }
    // Strictly later, so equal times count as equivalent, as the sort requires; being stable, it
    // then leaves such chats in row order.
    auto newestFirst = [](const ChatSummaryPtr &a, const ChatSummaryPtr &b) {
        return a->activityAt.compareInstant(b->activityAt) > 0;
    };
    std::stable_sort(out.chats.begin(), out.chats.end(), newestFirst);
    std::stable_sort(out.archivedChats.begin(), out.archivedChats.end(), newestFirst);
    return out;
}

} // namespace ChatListResolution
