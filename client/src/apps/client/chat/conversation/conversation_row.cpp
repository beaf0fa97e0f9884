// SPDX-License-Identifier: MIT
#include "conversation_row.h"

#include "conversation_message_model.h"
#include "conversation_rules.h"

#include <QUrl>

// Places a message in its day and its author's run by comparing it with its neighbours, and turns
// a row into the value asked for by role. The flags are computed in one step and stored in
// another, and the role values read the stored ones. A row whose neighbour has changed therefore
// shows its old flags until they are computed and set again. Names, times, reactions and card
// texts come from ConversationPeople and ConversationRules.
ConversationRow::Flags ConversationRow::flagsOf(const ConversationRow *previous, const ConversationRow &row,
                                                const ConversationRow *next)
{
    const bool sameDayAsPrevious = previous && previous->day == row.day;
    const bool sameDayAsNext = next && next->day == row.day;
    // Runs of one author end at system messages and at day changes.
    auto sameRun = [](const ConversationRow &a, const ConversationRow &b) {
        // Both sides are tested, so a system message is a run of its own even between messages of
        // its sender: text, custom, text from one user on one day give three runs.
        return a.message.sentBy == b.message.sentBy && a.message.kind != ChatViewMessageKind::custom
            && b.message.kind != ChatViewMessageKind::custom;
    };
    Flags f;
    f.firstOfDay = !sameDayAsPrevious;
    // The day test has to come first: it is true for a missing neighbour and stops the evaluation
    // before the null pointer is dereferenced.
    f.firstInRun = !sameDayAsPrevious || !sameRun(*previous, row);
    f.lastInRun = !sameDayAsNext || !sameRun(row, *next);
    return f;
}

void ConversationRow::setFlags(const Flags &flags)
{
    // showStatus is not part of Flags and keeps its value.
    firstOfDay = flags.firstOfDay;
    firstInRun = flags.firstInRun;
    lastInRun = flags.lastInRun;
}

QVariant conversationRowValue(const ConversationRow &row, int role, const ConversationRowContext &context)
{
    using M = ConversationMessageModel;
    const ChatViewMessage &m = row.message;
    const bool own = context.people.isMine(m.sentBy);
    switch (role) {
    case M::IdRole:
        return m.id;
    case M::TextRole:
        return m.kind == ChatViewMessageKind::text ? m.message : QString();
    case M::KindRole:
        return enumText(m.kind);
    case M::AuthorRole:
        return m.sentBy;
    case M::IsOwnRole:
        return own;
    case M::AuthorNameRole:
        return context.people.nameOf(m.sentBy);
    case M::AuthorPhotoRole:
        return context.people.photoOf(m.sentBy);
    case M::ShowAuthorNameRole:
        // The name heads a run and the avatar closes it: of three messages in a row from another
        // user on one day, the first has the name and the third the avatar.
        return !own && row.firstInRun;
    case M::ShowAvatarRole:
        return row.lastInRun;
    case M::CreatedAtRole:
        return m.createdAt.toQDateTime();
    case M::TimeTextRole:
        return ConversationRules::timeText(m.createdAt);
    case M::DayKeyRole:
        return row.day.toString(Qt::ISODate);
    case M::DayLabelRole:
        // today() is asked at each read, so the same row goes from "Today" to "Yesterday" once the
        // date changes, without a change to the row.
        return ConversationRules::dayLabel(row.day.toString(Qt::ISODate), context.today(), context.locale());
    case M::ShowDaySeparatorRole:
        return row.firstOfDay;
    case M::HasReplyRole:
        return m.reply.has_value();
    case M::ReplyIdRole:
        return m.reply ? m.reply->id : QString();
    case M::ReplyTextRole:
        return m.reply ? m.reply->message : QString();
    case M::ReplyAuthorNameRole: {
        if (!m.reply)
            return QString();
        // The quoted message's author when it is loaded.
        if (const ChatViewMessage *quoted = context.loaded(m.reply->id))
            return context.people.nameOf(quoted->sentBy);
        // The quoted text and kind come with the reply itself; the author's name alone depends on
        // the quoted message being loaded.
        return QString();
    }
    case M::ReplyKindRole:
        return m.reply ? m.reply->kind : QString();
    case M::ReactionsRole:
        return context.people.reactions(m);
    case M::ReactionDetailsRole:
        return context.people.reactionDetails(m);
    case M::HasReactionsRole:
        return !m.reactions.isEmpty();
    case M::StatusRole:
        return enumText(m.status);
    case M::ShowStatusRole:
        return row.showStatus;
    case M::IsPendingRole:
        return m.isPending();
    case M::LocalImagePathRole:
        // Never from a message's text: only the client's own placeholders name a local file.
        return m.isLocalImage() ? QUrl::fromLocalFile(m.localPath).toString() : QString();
    case M::MediaUrlRole:
        // A recording being sent plays from its file.
        if (m.isLocalVoice())
            return QUrl::fromLocalFile(m.localPath).toString();
        // For these two kinds the message text is the address of the media.
        return m.kind == ChatViewMessageKind::image || m.kind == ChatViewMessageKind::voice ? m.message : QString();
    case M::VoiceDurationMsRole:
        return m.kind == ChatViewMessageKind::voice ? ConversationRules::voiceDurationMs(m.voiceDuration) : qint64(0);
    case M::CustomTypeRole:
        if (m.kind != ChatViewMessageKind::custom)
            return QString();
        return m.isLocalImage() ? QStringLiteral("pendingImage") : QStringLiteral("status");
    case M::CardAcceptedRole:
        // The local path is passed along so that a picture being sent decodes as a picture: its
        // status stays at the default, proposalRejected, and this role is false.
        return m.kind == ChatViewMessageKind::custom
            && ConversationRules::decodeCustom(m.message, m.localPath).status == ChatStatusType::proposalAccepted;
    case M::CardTitleRole:
        return m.kind == ChatViewMessageKind::custom ? ConversationRules::decodeCustom(m.message, m.localPath).title
                                                     : QString();
    case M::CardBodyRole:
        return m.kind == ChatViewMessageKind::custom ? ConversationRules::decodeCustom(m.message, m.localPath).body
                                                     : QString();
    case M::HasLinkRole:
        return m.kind == ChatViewMessageKind::text && ConversationRules::hasLink(m.message);
    case M::CanResendRole:
        // ConversationViewModel::resend() reads this same role, so what a row offers and what is
        // carried out follow one condition.
        return own && m.status == ChatViewMessageStatus::undelivered && m.isPending()
            && (m.kind == ChatViewMessageKind::text || m.isLocalImage() || m.isLocalVoice());
    default:
        return {};
    }
}
