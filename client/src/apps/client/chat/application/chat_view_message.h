// SPDX-License-Identifier: MIT
#pragma once

#include "model/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

enum class ChatViewMessageKind { text, image, voice, custom };
enum class ChatViewMessageStatus { pending, delivered, read, undelivered };
QString enumText(ChatViewMessageKind kind);
QString enumText(ChatViewMessageStatus status);

// The message a message answers.
struct ChatViewReply {
    QString id;
    QString message;
    QString replyTo; // id of the message that one answered
    QString replyBy; // its author
    QString kind; // the wire kind ("text", "image", "voice", "system")
    std::optional<qint64> voiceDuration;
    friend bool operator==(const ChatViewReply &, const ChatViewReply &) = default;
};

// A message's reply, held by pointer: most messages answer none, and the rows of a long history
// stay small. Reads like a std::optional<ChatViewReply>; a reply is never changed in place, so
// copies share it.
class ChatViewReplyHolder {
public:
    ChatViewReplyHolder() = default;
    ChatViewReplyHolder(std::nullopt_t) {}
    ChatViewReplyHolder(ChatViewReply reply) : m_reply(std::make_shared<const ChatViewReply>(std::move(reply))) {}
    ChatViewReplyHolder(std::optional<ChatViewReply> reply)
    {
        if (reply)
            m_reply = std::make_shared<const ChatViewReply>(std::move(*reply));
    }

    bool has_value() const { return bool(m_reply); }
    explicit operator bool() const { return has_value(); }
    const ChatViewReply &operator*() const { return *m_reply; }
    const ChatViewReply *operator->() const { return m_reply.get(); }

    friend bool operator==(const ChatViewReplyHolder &a, const ChatViewReplyHolder &b)
    {
        return a.m_reply == b.m_reply || (a.m_reply && b.m_reply && *a.m_reply == *b.m_reply);
    }

private:
    std::shared_ptr<const ChatViewReply> m_reply;
};

// One message as the conversation view draws it.
struct ChatViewMessage {
    QString id;
    QString message; // the text, a media address, a placeholder or a system body
    DateTime createdAt;
    QString sentBy;
    ChatViewReplyHolder reply;
    QStringList reactions; // parallel to reactedUserIds
    QStringList reactedUserIds;
    ChatViewMessageKind kind = ChatViewMessageKind::text;
    std::optional<qint64> voiceDuration;
    ChatViewMessageStatus status = ChatViewMessageStatus::pending;
    // A picture or a voice recording being sent from this file: the picture is drawn from it, the
    // recording plays from it, and either goes again from it. Only this client sets it, so a text
    // that happens to start with "__image__" is never taken for one.
    QString localPath;

    bool isLocalImage() const { return kind == ChatViewMessageKind::custom && !localPath.isEmpty(); }
    bool isLocalVoice() const { return kind == ChatViewMessageKind::voice && !localPath.isEmpty(); }
    bool isPending() const { return id.startsWith(QLatin1String("pending-")); }
    QString toString() const;
    friend bool operator==(const ChatViewMessage &, const ChatViewMessage &) = default;
};
// Moved by memory copy: a list of thousands grows and takes older pages in front cheaply.
Q_DECLARE_TYPEINFO(ChatViewMessage, Q_RELOCATABLE_TYPE);
