// SPDX-License-Identifier: MIT
#include "websocket_recieve_message.h"

#include <QHash>

#include <cmath>

namespace {

using Json = WireJson;

[[noreturn]] void frameFail(const std::string &key, const char *what)
{
    throw FrameDecodeError("frame key \"" + key + "\": " + what);
}

QString frameText(const Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string())
        frameFail(key, "required text");
    return QString::fromStdString(it->get<std::string>());
}

std::optional<QString> frameOptionalText(const Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        frameFail(key, "text expected");
    return QString::fromStdString(it->get<std::string>());
}

// Any JSON number, truncated toward zero; a text holding digits is refused.
std::optional<qint64> frameIntegerOf(const Json &value, const char *key)
{
    if (value.is_number_integer())
        return value.is_number_unsigned() ? qint64(value.get<quint64>()) : value.get<qint64>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            frameFail(key, "integer out of range");
        return qint64(std::trunc(d));
    }
    frameFail(key, "number expected");
}

qint64 frameInteger(const Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        frameFail(key, "required number");
    return *frameIntegerOf(*it, key);
}

std::optional<qint64> frameOptionalInteger(const Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return std::nullopt;
    return frameIntegerOf(*it, key);
}

DateTime frameDateTime(const Json &json, const char *key)
{
    const QString value = frameText(json, key);
    try {
        return DateTime::parse(value);
    } catch (const std::exception &) {
        frameFail(key, "ISO-8601 date-time expected");
    }
}

std::optional<WebsocketReplayMessage> frameReply(const Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return std::nullopt;
    return WebsocketReplayMessage::fromJson(*it);
}

Json frameTextOrNull(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

Json frameReplyOrNull(const std::optional<WebsocketReplayMessage> &value)
{
    return value ? value->toJson() : Json(nullptr);
}

// The text form's pieces.
QString frameShown(const QString &v)
{
    return v;
}
QString frameShown(qint64 v)
{
    return QString::number(v);
}
QString frameShown(const DateTime &v)
{
    return v.toIso8601();
}
QString frameShown(const WebsocketReplayMessage &v)
{
    return v.toString();
}
template<typename T> QString frameShown(const std::optional<T> &v)
{
    return v ? frameShown(*v) : QStringLiteral("null");
}

struct FrameTextForm {
    QString out;
    bool first = true;
    explicit FrameTextForm(const QString &head) : out(head + QLatin1Char('(')) {}
    template<typename T> FrameTextForm &add(const char *name, const T &value)
    {
        if (!first)
            out += QStringLiteral(", ");
        first = false;
        out += QLatin1String(name) + QStringLiteral(": ") + frameShown(value);
        return *this;
    }
    QString done() { return out + QLatin1Char(')'); }
};

size_t frameHashOfReply(const std::optional<WebsocketReplayMessage> &r, size_t seed)
{
    if (!r)
        return qHash(2011, seed);
    return qHashMulti(seed, r->id, r->message, r->messageType, r->replyTo, r->replyBy,
                      r->voiceMessageDuration.value_or(-1), r->voiceMessageDuration.has_value());
}

} // namespace

QString enumText(WebSocketRecieveMessageType type)
{
    static const char *names[] = {"text", "image", "voice", "read", "ping", "react"};
    return QStringLiteral("WebSocketRecieveMessageType.") + QLatin1String(names[int(type)]);
}

WebsocketReplayMessage WebsocketReplayMessage::fromJson(const WireJson &json)
{
    if (!json.is_object())
        frameFail("reply_message", "object expected");
    WebsocketReplayMessage r;
    r.id = frameText(json, "id");
    r.message = frameText(json, "message");
    r.messageType = frameText(json, "message_type");
    r.replyTo = frameText(json, "replyTo");
    r.replyBy = frameText(json, "replyBy");
    r.voiceMessageDuration = frameOptionalInteger(json, "voice_message_duration");
    return r;
}

WireJson WebsocketReplayMessage::toJson() const
{
    Json out = Json::object();
    out["id"] = id.toStdString();
    out["message"] = message.toStdString();
    out["message_type"] = messageType.toStdString();
    out["replyTo"] = replyTo.toStdString();
    out["replyBy"] = replyBy.toStdString();
    out["voice_message_duration"] = voiceMessageDuration ? Json(*voiceMessageDuration) : Json(nullptr);
    return out;
}

QString WebsocketReplayMessage::toString() const
{
    return FrameTextForm(QStringLiteral("WebsocketReplayMessage"))
        .add("id", id)
        .add("message", message)
        .add("messageType", messageType)
        .add("replyTo", replyTo)
        .add("replyBy", replyBy)
        .add("voiceMessageDuration", voiceMessageDuration)
        .done();
}

WebsocketRecieveMessage::WebsocketRecieveMessage(Kind kind, std::optional<QString> kindText) : m_kind(std::move(kind))
{
    static const char *defaults[] = {"text", "image", "voice", "read", "react", "unknown", "ping"};
    m_kindText = kindText ? *kindText : QLatin1String(defaults[m_kind.index()]);
}

WebsocketRecieveMessage WebsocketRecieveMessage::fromJson(const WireJson &json)
{
    if (!json.is_object())
        throw FrameDecodeError("frame is not a JSON object");
    const auto typeIt = json.find("message_type");
    const std::string type = typeIt != json.end() && typeIt->is_string() ? typeIt->get<std::string>() : std::string();

    Kind kind = WebsocketRecievePingMessage{};
    if (type == "text") {
        WebsocketRecieveTextMessage m;
        m.id = frameText(json, "id");
        m.chatId = frameText(json, "chat_id");
        m.sentBy = frameText(json, "sentBy");
        m.createdAt = frameDateTime(json, "createdAt");
        m.message = frameText(json, "message");
        m.replyMessage = frameReply(json, "reply_message");
        kind = std::move(m);
    } else if (type == "image" || type == "voice") {
        WebsocketRecieveImageMessage m;
        m.id = frameText(json, "id");
        m.chatId = frameText(json, "chat_id");
        m.sentBy = frameText(json, "sentBy");
        m.message = frameOptionalText(json, "message");
        m.replyRessage = frameReply(json, "reply_message");
        m.createdAt = frameDateTime(json, "createdAt");
        m.fileId = frameText(json, "file_id");
        if (type == "image") {
            kind = std::move(m);
        } else {
            kind = WebsocketRecieveVoiceMessage{
                m.id,           m.chatId,    m.sentBy, m.message,
                m.replyRessage, m.createdAt, m.fileId, frameInteger(json, "voice_message_duration")};
        }
    } else if (type == "read") {
        kind = WebsocketRecieveReadMessage{frameText(json, "chat_id"), frameText(json, "message_id"),
                                           frameText(json, "sender_id")};
    } else if (type == "react") {
        kind = WebsocketRecieveReactMessage{frameText(json, "chat_id"), frameText(json, "message_id"),
                                            frameText(json, "reaction"), frameText(json, "sender_id")};
    } else if (type == "unknown") {
        WebsocketUnknownMessage m;
        const auto it = json.find("raw");
        if (it != json.end() && !it->is_null()) {
            if (!it->is_object())
                frameFail("raw", "object expected");
            m.raw = *it;
        }
        kind = std::move(m);
    } else {
        kind = WebsocketRecievePingMessage{frameText(json, "chat_id")};
    }
    // The kind text: text, absent or null; a number fails even for a ping.
    return WebsocketRecieveMessage(std::move(kind), frameOptionalText(json, "message_type"));
}

WebsocketRecieveMessage WebsocketRecieveMessage::fromFrame(const QByteArray &frame)
{
    WireJson json;
    try {
        json = parseWireJson(frame);
    } catch (const std::exception &e) {
        throw FrameDecodeError(std::string("frame is not JSON: ") + e.what());
    }
    return fromJson(json);
}

WireJson WebsocketRecieveMessage::toJson() const
{
    Json out = Json::object();
    const std::string kindText = m_kindText.toStdString();
    std::visit(
        [&](const auto &m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, WebsocketRecieveTextMessage>) {
                out["id"] = m.id.toStdString();
                out["chat_id"] = m.chatId.toStdString();
                out["sentBy"] = m.sentBy.toStdString();
                out["createdAt"] = m.createdAt.toIso8601().toStdString();
                out["message"] = m.message.toStdString();
                out["reply_message"] = frameReplyOrNull(m.replyMessage);
            } else if constexpr (std::is_same_v<
                                     T,
                                     WebsocketRecieveImageMessage> || std::is_same_v<T, WebsocketRecieveVoiceMessage>) {
                out["id"] = m.id.toStdString();
                out["chat_id"] = m.chatId.toStdString();
                out["sentBy"] = m.sentBy.toStdString();
                out["message"] = frameTextOrNull(m.message);
                out["reply_message"] = frameReplyOrNull(m.replyRessage);
                out["createdAt"] = m.createdAt.toIso8601().toStdString();
                out["file_id"] = m.fileId.toStdString();
                if constexpr (std::is_same_v<T, WebsocketRecieveVoiceMessage>)
                    out["voice_message_duration"] = m.voiceMessageDuration;
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReadMessage>) {
                out["chat_id"] = m.chatId.toStdString();
                out["message_id"] = m.messageId.toStdString();
                out["sender_id"] = m.sentBy.toStdString();
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReactMessage>) {
                out["chat_id"] = m.chatId.toStdString();
                out["message_id"] = m.messageId.toStdString();
                out["reaction"] = m.reaction.toStdString();
                out["sender_id"] = m.sentBy.toStdString();
            } else if constexpr (std::is_same_v<T, WebsocketUnknownMessage>) {
                out["raw"] = m.raw;
            } else {
                out["chat_id"] = m.chatId.toStdString();
            }
        },
        m_kind);
    out["message_type"] = kindText;
    return out;
}

QString WebsocketRecieveMessage::toString() const
{
    return std::visit(
        [](const auto &m) -> QString {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, WebsocketRecieveTextMessage>) {
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.text"))
                    .add("id", m.id)
                    .add("chatId", m.chatId)
                    .add("sentBy", m.sentBy)
                    .add("createdAt", m.createdAt)
                    .add("message", m.message)
                    .add("replyMessage", m.replyMessage)
                    .done();
            } else if constexpr (std::is_same_v<
                                     T,
                                     WebsocketRecieveImageMessage> || std::is_same_v<T, WebsocketRecieveVoiceMessage>) {
                constexpr bool voice = std::is_same_v<T, WebsocketRecieveVoiceMessage>;
                FrameTextForm form(voice ? QStringLiteral("WebsocketRecieveMessage.voice")
                                         : QStringLiteral("WebsocketRecieveMessage.image"));
                form.add("id", m.id)
                    .add("chatId", m.chatId)
                    .add("sentBy", m.sentBy)
                    .add("message", m.message)
                    .add("replyRessage", m.replyRessage)
                    .add("createdAt", m.createdAt)
                    .add("fileId", m.fileId);
                if constexpr (voice)
                    form.add("voiceMessageDuration", m.voiceMessageDuration);
                return form.done();
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReadMessage>) {
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.read"))
                    .add("chatId", m.chatId)
                    .add("messageId", m.messageId)
                    .add("sentBy", m.sentBy)
                    .done();
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReactMessage>) {
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.react"))
                    .add("chatId", m.chatId)
                    .add("messageId", m.messageId)
                    .add("reaction", m.reaction)
                    .add("sentBy", m.sentBy)
                    .done();
            } else if constexpr (std::is_same_v<T, WebsocketUnknownMessage>) {
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.unknown"))
                    .add("raw", QString::fromUtf8(dumpWireJson(m.raw)))
                    .done();
            } else {
                return FrameTextForm(QStringLiteral("WebsocketRecieveMessage.ping")).add("chatId", m.chatId).done();
            }
        },
        m_kind);
}

WebSocketRecieveMessageType WebsocketRecieveMessage::messageType() const
{
    using T = WebSocketRecieveMessageType;
    static const T types[] = {T::text, T::image, T::voice, T::read, T::react, T::ping, T::ping};
    return types[m_kind.index()];
}

size_t qHash(const WebsocketRecieveMessage &message, size_t seed) noexcept
{
    seed = qHash(int(message.m_kind.index()), seed);
    return std::visit(
        [seed](const auto &m) -> size_t {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, WebsocketRecieveTextMessage>) {
                return frameHashOfReply(m.replyMessage,
                                        qHashMulti(seed, m.id, m.chatId, m.sentBy, m.createdAt.hashCode(), m.message));
            } else if constexpr (std::is_same_v<T, WebsocketRecieveImageMessage>) {
                return frameHashOfReply(m.replyRessage,
                                        qHashMulti(seed, m.id, m.chatId, m.sentBy, m.message.value_or(QString()),
                                                   m.message.has_value(), m.createdAt.hashCode(), m.fileId));
            } else if constexpr (std::is_same_v<T, WebsocketRecieveVoiceMessage>) {
                return frameHashOfReply(m.replyRessage,
                                        qHashMulti(seed, m.id, m.chatId, m.sentBy, m.message.value_or(QString()),
                                                   m.message.has_value(), m.createdAt.hashCode(), m.fileId,
                                                   m.voiceMessageDuration));
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReadMessage>) {
                return qHashMulti(seed, m.chatId, m.messageId, m.sentBy);
            } else if constexpr (std::is_same_v<T, WebsocketRecieveReactMessage>) {
                return qHashMulti(seed, m.chatId, m.messageId, m.reaction, m.sentBy);
            } else if constexpr (std::is_same_v<T, WebsocketUnknownMessage>) {
                return qHash(QByteArray(dumpWireJson(m.raw)), seed);
            } else {
                return qHashMulti(seed, m.chatId);
            }
        },
        message.m_kind);
}
