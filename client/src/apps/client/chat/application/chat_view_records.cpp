// SPDX-License-Identifier: MIT
#include "chat_view_records.h"

#include <QUrl>

namespace {

QString chatPathSegment(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// The configured base may be written without its final slash ("http://host:5000"); the
// addresses below extend its path.
QString withSlash(const QString &base)
{
    return base.isEmpty() || base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
}

} // namespace

namespace ChatViewRecords {

QString mediaAddress(const QString &base, const QString &chatId, const QString &messageId, const QString &fileId)
{
    return withSlash(base) + QStringLiteral("chat/") + chatPathSegment(chatId) + QStringLiteral("/message/")
        + chatPathSegment(messageId) + QStringLiteral("/file/") + chatPathSegment(fileId);
}

QString photoAddress(const QString &base, const QString &userId, const std::optional<QString> &photoId)
{
    if (!photoId || photoId->isEmpty())
        return {};
    return withSlash(base) + QStringLiteral("users/") + chatPathSegment(userId) + QStringLiteral("/photo/")
        + chatPathSegment(*photoId) + QStringLiteral("/download");
}

QString participantUserId(const ChatParticipant &participant)
{
    return participant.user() ? participant.user()->id() : participant.id();
}

ChatViewUser userFromParticipant(const ChatParticipant &participant, const QString &base)
{
    ChatViewUser user;
    user.id = participantUserId(participant);
    const auto &limited = participant.user();
    user.name = limited ? limited->login() : participant.id();
    user.profilePhoto = photoAddress(base, user.id, limited ? limited->photoId() : std::nullopt);
    return user;
}

ChatViewMessageKind kindOf(const ChatMessageType &type)
{
    switch (type.value()) {
    case ChatMessageType::image:
        return ChatViewMessageKind::image;
    case ChatMessageType::voice:
        return ChatViewMessageKind::voice;
    case ChatMessageType::system:
        return ChatViewMessageKind::custom;
    default:
        return ChatViewMessageKind::text;
    }
}

ChatViewMessage messageFromOutput(const ChatMessageOutput &record, const QString &base, const QString &chatId)
{
    ChatViewMessage m;
    m.id = record.id();
    m.sentBy = record.sentBy();
    m.createdAt = record.createdAt();
    m.message = record.message();
    if (const auto &reply = record.replyMessage())
        m.reply = ChatViewReply{
            reply->id(), reply->message(), reply->replyTo(), reply->replyBy(), reply->messageType().wireValue(),
            std::nullopt};
    if (const auto &reaction = record.reaction()) {
        m.reactions = reaction->reactions().value_or(QList<QString>());
        m.reactedUserIds = reaction->reactedUserIds().value_or(QList<QString>());
    }
    m.voiceDuration = record.voiceMessageDuration();
    m.kind = kindOf(record.messageType());
    if (m.kind == ChatViewMessageKind::image || m.kind == ChatViewMessageKind::voice)
        m.message = mediaAddress(base, chatId, record.id(), record.fileId().value_or(QString()));
    return m;
}

} // namespace ChatViewRecords
