// SPDX-License-Identifier: MIT
#pragma once

#include "model/date_time.h"
#include "wire_json.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <variant>

// A frame that is not a JSON object or lacks a field its kind requires.
class FrameDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kinds a received frame answers with; the unknown kind answers ping.
enum class WebSocketRecieveMessageType { text, image, voice, read, ping, react };
QString enumText(WebSocketRecieveMessageType type);

// The object under "reply_message": the message answered.
struct WebsocketReplayMessage {
    QString id;
    QString message;
    QString messageType;
    QString replyTo;
    QString replyBy;
    std::optional<qint64> voiceMessageDuration;

    static WebsocketReplayMessage fromJson(const WireJson &json);
    WireJson toJson() const;
    QString toString() const;
    friend bool operator==(const WebsocketReplayMessage &, const WebsocketReplayMessage &) = default;
};

struct WebsocketRecieveTextMessage {
    QString id;
    QString chatId;
    QString sentBy;
    DateTime createdAt;
    QString message;
    std::optional<WebsocketReplayMessage> replyMessage;
    friend bool operator==(const WebsocketRecieveTextMessage &, const WebsocketRecieveTextMessage &) = default;
};

struct WebsocketRecieveImageMessage {
    QString id;
    QString chatId;
    QString sentBy;
    std::optional<QString> message;
    std::optional<WebsocketReplayMessage> replyRessage;
    DateTime createdAt;
    QString fileId;
    friend bool operator==(const WebsocketRecieveImageMessage &, const WebsocketRecieveImageMessage &) = default;
};

struct WebsocketRecieveVoiceMessage {
    QString id;
    QString chatId;
    QString sentBy;
    std::optional<QString> message;
    std::optional<WebsocketReplayMessage> replyRessage;
    DateTime createdAt;
    QString fileId;
    qint64 voiceMessageDuration = 0;
    friend bool operator==(const WebsocketRecieveVoiceMessage &, const WebsocketRecieveVoiceMessage &) = default;
};

struct WebsocketRecieveReadMessage {
    QString chatId;
    QString messageId;
    QString sentBy; // the reader, from "sender_id"
    friend bool operator==(const WebsocketRecieveReadMessage &, const WebsocketRecieveReadMessage &) = default;
};

struct WebsocketRecieveReactMessage {
    QString chatId;
    QString messageId;
    QString reaction;
    QString sentBy; // the reacting user, from "sender_id"
    friend bool operator==(const WebsocketRecieveReactMessage &, const WebsocketRecieveReactMessage &) = default;
};

struct WebsocketUnknownMessage {
    WireJson raw = WireJson::object();
    friend bool operator==(const WebsocketUnknownMessage &a, const WebsocketUnknownMessage &b)
    {
        return a.raw == b.raw;
    }
};

struct WebsocketRecievePingMessage {
    QString chatId;
    friend bool operator==(const WebsocketRecievePingMessage &, const WebsocketRecievePingMessage &) = default;
};

// One decoded incoming frame: its kind's record plus the kind text as it arrived ("message_type",
// or the kind's default). The kind text is written back by toJson and takes no part in
// equality, hash or text form.
class WebsocketRecieveMessage {
public:
    using Kind = std::variant<WebsocketRecieveTextMessage, WebsocketRecieveImageMessage, WebsocketRecieveVoiceMessage,
                              WebsocketRecieveReadMessage, WebsocketRecieveReactMessage, WebsocketUnknownMessage,
                              WebsocketRecievePingMessage>;

    explicit WebsocketRecieveMessage(Kind kind, std::optional<QString> kindText = std::nullopt);

    // Decodes by "message_type" (case-sensitive; anything else is a ping). Throws FrameDecodeError.
    static WebsocketRecieveMessage fromJson(const WireJson &json);
    // Parses one text frame; it must hold a JSON object. Throws FrameDecodeError.
    static WebsocketRecieveMessage fromFrame(const QByteArray &frame);

    WireJson toJson() const;
    QString toString() const;
    WebSocketRecieveMessageType messageType() const;
    const QString &kindText() const { return m_kindText; }
    const Kind &kind() const { return m_kind; }

    template<typename T> const T *as() const { return std::get_if<T>(&m_kind); }

    // One callback per kind, called for the record's kind.
    template<typename R, typename Text, typename Image, typename Voice, typename Read, typename React, typename Unknown,
             typename Ping>
    R when(Text &&text, Image &&image, Voice &&voice, Read &&read, React &&react, Unknown &&unknown, Ping &&ping) const
    {
        switch (m_kind.index()) {
        case 0:
            return text(std::get<0>(m_kind));
        case 1:
            return image(std::get<1>(m_kind));
        case 2:
            return voice(std::get<2>(m_kind));
        case 3:
            return read(std::get<3>(m_kind));
        case 4:
            return react(std::get<4>(m_kind));
        case 5:
            return unknown(std::get<5>(m_kind));
        default:
            return ping(std::get<6>(m_kind));
        }
    }

    friend bool operator==(const WebsocketRecieveMessage &a, const WebsocketRecieveMessage &b)
    {
        return a.m_kind == b.m_kind;
    }
    friend size_t qHash(const WebsocketRecieveMessage &message, size_t seed) noexcept;

private:
    Kind m_kind;
    QString m_kindText;
};
size_t qHash(const WebsocketRecieveMessage &message, size_t seed = 0) noexcept;
