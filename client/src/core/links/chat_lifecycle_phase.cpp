// SPDX-License-Identifier: MIT
#include "chat_lifecycle_phase.h"

// Turns the chat enums into text by using the enum value as an array index, so each names array
// must keep its enum's order.
QString enumText(ChatLifecyclePhase phase)
{
    return QStringLiteral("ChatLifecyclePhase.") + nameOf(phase);
}

QString nameOf(ChatLifecyclePhase phase)
{
    static const char *names[] = {"request", "active", "archived"};
    return QLatin1String(names[int(phase)]);
}

QString enumText(ChatOrigin origin)
{
    static const char *names[] = {"requests", "myMissions", "archive"};
    return QStringLiteral("ChatOrigin.") + QLatin1String(names[int(origin)]);
}
