// SPDX-License-Identifier: MIT
#pragma once

#include "wire_json.h"

#include <QString>

#include <optional>
#include <type_traits>
#include <variant>

struct WebsocketSendTextMessage {
    QString chatId;
    QString message;
    QString senderId;
    std::optional<QString> replayToId;
    friend bool operator==(const WebsocketSendTextMessage &, const WebsocketSendTextMessage &) = default;
};

struct WebsocketSendImageMessage {
    QString chatId;
    QString fileId;
    QString senderId;
    std::optional<QString> replayToId;
    friend bool operator==(const WebsocketSendImageMessage &, const WebsocketSendImageMessage &) = default;
};

struct WebsocketSendVoiceMessage {
    QString chatId;
    QString fileId;
    QString senderId;
    qint64 voiceMessageDuration = 10;
    std::optional<QString> replayToId;
    friend bool operator==(const WebsocketSendVoiceMessage &, const WebsocketSendVoiceMessage &) = default;
};

struct WebsocketSendReadMessage {
    QString chatId;
    QString senderId;
    QString messageId;
    friend bool operator==(const WebsocketSendReadMessage &, const WebsocketSendReadMessage &) = default;
};

struct WebsocketSendReactMessage {
    QString chatId;
    QString messageId;
    QString reaction;
    QString senderId;
    friend bool operator==(const WebsocketSendReactMessage &, const WebsocketSendReactMessage &) = default;
};

// One outgoing frame. Each kind writes exactly its keys in a fixed order, "message_type" last;
// "reply_to_id" is always present (null without a reply) on the kinds that have it.
class WebsocketSendMessage {
public:
    using Kind = std::variant<WebsocketSendTextMessage, WebsocketSendImageMessage, WebsocketSendVoiceMessage,
                              WebsocketSendReadMessage, WebsocketSendReactMessage>;

    // Implicit from any of the five kinds.
    template<typename T>
    requires std::is_constructible_v<Kind, T> WebsocketSendMessage(T kind)
        : m_kind(std::move(kind)) // NOLINT(google-explicit-constructor)
    {
    }

    WireJson toJson() const;
    QString toString() const;
    const Kind &kind() const { return m_kind; }

    friend bool operator==(const WebsocketSendMessage &, const WebsocketSendMessage &) = default;

private:
    Kind m_kind;
};

size_t qHash(const WebsocketSendMessage &message, size_t seed = 0) noexcept;

// The first frame of every socket: {"type":"authenticate","token":...}.
WireJson authenticateFrame(const QString &accessToken);
