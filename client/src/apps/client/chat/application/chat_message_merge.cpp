// SPDX-License-Identifier: MIT
#include "chat_message_merge.h"

#include "chat_view_records.h"
#include "mission_chat_sender_normalizer.h"

#include "model/record_json.h"

#include <algorithm>

namespace ChatMessageMerge {

namespace {

// Turns frames and stored messages into rows and applies their effects to a list held oldest
// first. Positions come from creation time alone, and the binary search behind insertion relies on
// the list being in that order already. Reactions and read marks change rows where they are and
// return the positions touched, which a caller can pass on as its change. The sender correction
// first finds the mission link belonging to the chat, then leaves the decision to the normalizer.
std::optional<MissionLink> linkForChat(const ChatMissionContext::Snapshot &context, const QString &chatId)
{
    // The sources are tried in a fixed order: the linked mission, the current user's own request
    // link, then the request list. The first whose chat id matches wins, so a later source cannot
    // override an earlier one.
    if (context.hasLinkMission && context.hasLinkMission->chatId() == chatId)
        return context.hasLinkMission;
    if (context.mission) {
        const auto &own = context.mission->currentUserRequestLink();
        if (own && own->chatId() == chatId)
            return own;
    }
    if (context.missionRequestLinks) {
        for (const MissionLink &link : context.missionRequestLinks->items) {
            if (link.chatId() == chatId)
                return link;
        }
    }
    return std::nullopt;
}

} // namespace

// Strict: two messages of the same instant are not before each other in either direction. The sort
// and the insertions rely on this to keep equal times in the order they came.
bool createdBefore(const ChatViewMessage &a, const ChatViewMessage &b)
{
    return a.createdAt.compareInstant(b.createdAt) < 0;
}

void sortByCreation(QList<ChatViewMessage> &list)
{
    std::stable_sort(list.begin(), list.end(), createdBefore);
}

qsizetype insertSorted(QList<ChatViewMessage> &list, ChatViewMessage message)
{
    // The usual case, a message no older than the last row, is appended without a search.
    if (list.isEmpty() || !createdBefore(message, list.last())) {
        list.append(std::move(message));
        return list.size() - 1;
    }
    // upper_bound gives the place after rows of equal time: a message of time 20 put into 10, 20,
    // 20, 30 lands at position 3.
    const qsizetype at = std::upper_bound(list.begin(), list.end(), message, createdBefore) - list.begin();
    list.insert(at, std::move(message));
    return at;
}

QList<qsizetype> insertSorted(QList<ChatViewMessage> &list, QList<ChatViewMessage> fresh)
{
    QList<qsizetype> at;
    at.reserve(fresh.size());
    // Comparing the page's last message with the first row held is enough, as both lists are
    // sorted. On an equal time the test fails, and the loop below places that message after the
    // held row.
    if (!fresh.isEmpty() && !list.isEmpty() && createdBefore(fresh.last(), list.first())) {
        // Prepending from the back keeps the page's order: a, b, c go in as c, b, a and end at
        // positions 0, 1, 2. The moved-from elements still count in fresh.size().
        for (qsizetype k = fresh.size() - 1; k >= 0; --k)
            list.prepend(std::move(fresh[k]));
        for (qsizetype k = 0; k < fresh.size(); ++k)
            at << k;
        return at;
    }
    // Each goes after the previous one, so the positions found are the final ones.
    for (ChatViewMessage &m : fresh)
        at << insertSorted(list, std::move(m));
    return at;
}

ChatViewMessage delivered(const ChatMessageOutput &stored, const QString &web, const QString &chatId)
{
    ChatViewMessage m = ChatViewRecords::messageFromOutput(stored, web, chatId);
    // Stored on the server, so delivered.
    m.status = ChatViewMessageStatus::delivered;
    return m;
}

ChatViewMessage fromText(const WebsocketRecieveTextMessage &frame)
{
    ChatViewMessage m;
    m.id = frame.id;
    m.sentBy = frame.sentBy;
    m.createdAt = frame.createdAt;
    m.message = frame.message;
    if (frame.replyMessage)
        m.reply
            = ChatViewReply{frame.replyMessage->id,      frame.replyMessage->message,     frame.replyMessage->replyTo,
                            frame.replyMessage->replyBy, frame.replyMessage->messageType, std::nullopt};
    m.kind = ChatViewMessageKind::text;
    m.status = ChatViewMessageStatus::delivered;
    return m;
}

std::optional<ChatViewMessage> fromMedia(const WebsocketRecieveMessage &record, const QString &web,
                                         const QString &chatId)
{
    // Only what also reads as a stored message is shown.
    try {
        (void)ChatMessageOutput::fromJson(record.toJson());
    } catch (...) {
        return std::nullopt;
    }
    const auto *image = record.as<WebsocketRecieveImageMessage>();
    const auto *voice = record.as<WebsocketRecieveVoiceMessage>();
    // Past this check exactly one kind is present, so each choice below may read `voice` whenever
    // `image` is null.
    if (!image && !voice)
        return std::nullopt;
    ChatViewMessage m;
    m.id = image ? image->id : voice->id;
    m.sentBy = image ? image->sentBy : voice->sentBy;
    m.createdAt = image ? image->createdAt : voice->createdAt;
    const QString fileId = image ? image->fileId : voice->fileId;
    const auto &reply = image ? image->replyRessage : voice->replyRessage;
    if (reply)
        m.reply = ChatViewReply{reply->id,      reply->message,     reply->replyTo,
                                reply->replyBy, reply->messageType, std::nullopt};
    m.kind = image ? ChatViewMessageKind::image : ChatViewMessageKind::voice;
    if (voice)
        m.voiceDuration = voice->voiceMessageDuration;
    // The address is built from m.id, so the id has to be set before this.
    m.message = ChatViewRecords::mediaAddress(web, chatId, m.id, fileId);
    m.status = ChatViewMessageStatus::delivered;
    return m;
}

qsizetype applyReaction(QList<ChatViewMessage> &list, const WebsocketRecieveReactMessage &frame)
{
    // The search uses const iterators, so a miss does not detach a shared list. The index is
    // worked out before list[index], which may detach and leave `found` pointing into the old
    // block.
    const auto found
        = std::find_if(list.cbegin(), list.cend(), [&](const ChatViewMessage &m) { return m.id == frame.messageId; });
    if (found == list.cend())
        return -1;
    const qsizetype index = found - list.cbegin();
    ChatViewMessage &m = list[index];
    // reactedUserIds and reactions run in parallel: with users a, b and reactions x, y, a frame
    // from b overwrites y at index 1.
    const qsizetype at = m.reactedUserIds.indexOf(frame.sentBy);
    if (at >= 0 && at < m.reactions.size()) {
        m.reactions[at] = frame.reaction;
    } else {
        m.reactedUserIds.append(frame.sentBy);
        m.reactions.append(frame.reaction);
    }
    return index;
}

QList<qsizetype> applyRead(QList<ChatViewMessage> &list, const WebsocketRecieveReadMessage &frame)
{
    // Reads name the newest rows while chatting and the oldest ones while paging back: the
    // search goes from both ends.
    qsizetype at = -1;
    const qsizetype n = list.size();
    for (qsizetype k = 0; k < n && at < 0; ++k) {
        // Even steps walk down from the newest row, odd steps up from the oldest. With five rows
        // the order is 4, 0, 3, 1, 2, each once.
        const qsizetype i = k % 2 ? k / 2 : n - 1 - k / 2;
        if (list[i].id == frame.messageId)
            at = i;
    }
    QList<qsizetype> changed;
    // An unknown message leaves `at` at -1, so the loop does not run and nothing changes. Pending
    // and undelivered rows are passed over, as are the reader's own.
    for (qsizetype i = 0; i <= at; ++i) {
        ChatViewMessage &m = list[i];
        if (m.sentBy != frame.sentBy && m.status == ChatViewMessageStatus::delivered) {
            m.status = ChatViewMessageStatus::read;
            changed << i;
        }
    }
    return changed;
}

std::optional<ChatViewReply> quoteOf(const QList<ChatViewMessage> &list, const QString &replyId)
{
    for (const ChatViewMessage &quoted : list) {
        // The quoted row's sender becomes the quote's replyBy, while replyTo stays empty.
        if (quoted.id == replyId)
            return ChatViewReply{quoted.id,
                                 quoted.message,
                                 QString(),
                                 quoted.sentBy,
                                 quoted.kind == ChatViewMessageKind::custom ? QStringLiteral("system")
                                                                            : enumText(quoted.kind),
                                 std::nullopt};
    }
    return std::nullopt;
}

void correctFirstSender(QList<ChatViewMessage> &list, const std::optional<Chat> &chat, const QString &chatId,
                        const ChatMissionContext::Snapshot &context)
{
    const std::optional<MissionLink> link = linkForChat(context, chatId);
    std::optional<Mission> mission;
    // A link can come from a request list while another mission is open. The mission is passed on
    // when its id matches the link's; otherwise the normalizer gets the link without one.
    if (link && context.mission && context.mission->id() == link->missionId())
        mission = context.mission;
    MissionChatSenderNormalizer::applyFirstMissionIntroSenderCorrection(chat, link, list, mission);
}

} // namespace ChatMessageMerge
