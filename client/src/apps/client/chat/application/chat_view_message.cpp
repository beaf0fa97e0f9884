// SPDX-License-Identifier: MIT
#include "chat_view_message.h"

QString enumText(ChatViewMessageKind kind)
{
    static const char *names[] = {"text", "image", "voice", "custom"};
    return QLatin1String(names[int(kind)]);
}

QString enumText(ChatViewMessageStatus status)
{
    static const char *names[] = {"pending", "delivered", "read", "undelivered"};
    return QLatin1String(names[int(status)]);
}

QString ChatViewMessage::toString() const
{
    return QStringLiteral("ChatViewMessage(id: %1, message: %2, createdAt: %3, sentBy: %4, kind: %5, status: %6)")
        .arg(id, message, createdAt.toIso8601(), sentBy, enumText(kind), enumText(status));
}
