// SPDX-License-Identifier: MIT
#include "websocket_send_message.h"

#include <QHash>

namespace {

// Turns an outgoing chat message into its JSON frame, its readable text and its hash. Both toJson
// and toString visit the variant in m_kind and pick a branch by the exact type held, with small
// helpers rendering optional and numeric values. The hash is taken over the JSON output, so a
// change to toJson also changes hash values. The authentication frame is built apart from these
// kinds and has its own key names.
WireJson sendTextOrNull(const std::optional<QString> &value)
{
    return value ? WireJson(value->toStdString()) : WireJson(nullptr);
}

// The overloads let sendTextForm render each field by its static type, so a field of a new type
// needs an overload here before it can be shown.
QString sendShown(const QString &v)
{
    return v;
}
QString sendShown(qint64 v)
{
    return QString::number(v);
}
// An unset optional shows as null without quotes, so it looks the same as a set value holding the
// text "null".
QString sendShown(const std::optional<QString> &v)
{
    return v ? *v : QStringLiteral("null");
}

// Joins name and value pairs in argument order, so a read message gives
// WebsocketSendMessage.read(chatId: c1, senderId: u1, messageId: m1). Values are not quoted or
// escaped; a comma or bracket in a message makes the result ambiguous to parse.
template<typename... Pairs> QString sendTextForm(const char *kind, const Pairs &...pairs)
{
    QStringList parts;
    (parts << ... << (QLatin1String(pairs.first) + QStringLiteral(": ") + sendShown(pairs.second)));
    return QStringLiteral("WebsocketSendMessage.") + QLatin1String(kind) + QLatin1Char('(')
        + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Holds the value by reference, so the pair must not outlive the message; the callers use it only
// within the sendTextForm call.
template<typename T> std::pair<const char *, const T &> sendField(const char *name, const T &value)
{
    return {name, value};
}

} // namespace

WireJson WebsocketSendMessage::toJson() const
{
    WireJson out = WireJson::object();
    std::visit(
        [&](const auto &m) {
            using T = std::decay_t<decltype(m)>;
            // The branches must be if constexpr: each kind has members others lack, and only the
            // discarded branches of a compile-time choice go uninstantiated.
            if constexpr (std::is_same_v<T, WebsocketSendTextMessage>) {
                out["chat_id"] = m.chatId.toStdString();
                out["message"] = m.message.toStdString();
                out["sender_id"] = m.senderId.toStdString();
                out["reply_to_id"] = sendTextOrNull(m.replayToId);
                out["message_type"] = "text";
            } else if constexpr (std::is_same_v<T, WebsocketSendImageMessage>) {
                out["chat_id"] = m.chatId.toStdString();
                out["file_id"] = m.fileId.toStdString();
                out["sender_id"] = m.senderId.toStdString();
                out["reply_to_id"] = sendTextOrNull(m.replayToId);
                out["message_type"] = "image";
            } else if constexpr (std::is_same_v<T, WebsocketSendVoiceMessage>) {
                out["chat_id"] = m.chatId.toStdString();
                out["file_id"] = m.fileId.toStdString();
                out["sender_id"] = m.senderId.toStdString();
                // Written as a JSON number, unlike the ids around it, which are strings.
                out["voice_message_duration"] = m.voiceMessageDuration;
                out["reply_to_id"] = sendTextOrNull(m.replayToId);
                out["message_type"] = "voice";
            } else if constexpr (std::is_same_v<T, WebsocketSendReadMessage>) {
                out["chat_id"] = m.chatId.toStdString();
                out["sender_id"] = m.senderId.toStdString();
                out["message_id"] = m.messageId.toStdString();
                out["message_type"] = "read";
            } else {
                // The last branch takes whatever is left, which is the react kind. A kind added to
                // the variant needs its own branch above, or it lands here and is either rejected
                // by the compiler or sent as "react".
                out["chat_id"] = m.chatId.toStdString();
                out["message_id"] = m.messageId.toStdString();
                out["reaction"] = m.reaction.toStdString();
                out["sender_id"] = m.senderId.toStdString();
                out["message_type"] = "react";
            }
        },
        m_kind);
    return out;
}

QString WebsocketSendMessage::toString() const
{
    return std::visit(
        [](const auto &m) -> QString {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, WebsocketSendTextMessage>)
                return sendTextForm("text", sendField("chatId", m.chatId), sendField("message", m.message),
                                    sendField("senderId", m.senderId), sendField("replayToId", m.replayToId));
            else if constexpr (std::is_same_v<T, WebsocketSendImageMessage>)
                return sendTextForm("image", sendField("chatId", m.chatId), sendField("fileId", m.fileId),
                                    sendField("senderId", m.senderId), sendField("replayToId", m.replayToId));
            else if constexpr (std::is_same_v<T, WebsocketSendVoiceMessage>)
                return sendTextForm("voice", sendField("chatId", m.chatId), sendField("fileId", m.fileId),
                                    sendField("senderId", m.senderId),
                                    sendField("voiceMessageDuration", m.voiceMessageDuration),
                                    sendField("replayToId", m.replayToId));
            else if constexpr (std::is_same_v<T, WebsocketSendReadMessage>)
                return sendTextForm("read", sendField("chatId", m.chatId), sendField("senderId", m.senderId),
                                    sendField("messageId", m.messageId));
            else
                return sendTextForm("react", sendField("chatId", m.chatId), sendField("messageId", m.messageId),
                                    sendField("reaction", m.reaction), sendField("senderId", m.senderId));
        },
        m_kind);
}

// Equal messages produce the same JSON and so the same hash, as QHash requires. Since the function
// is noexcept, an exception thrown while building or dumping the JSON ends the program.
size_t qHash(const WebsocketSendMessage &message, size_t seed) noexcept
{
    return qHash(QByteArray(dumpWireJson(message.toJson())), seed);
}

WireJson authenticateFrame(const QString &accessToken)
{
    WireJson out = WireJson::object();
    // The kind is named under "type" here, not under "message_type" as in the chat messages.
    out["type"] = "authenticate";
    out["token"] = accessToken.toStdString();
    return out;
}
