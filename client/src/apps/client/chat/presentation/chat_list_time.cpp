// SPDX-License-Identifier: MIT
#include "chat_list_time.h"

namespace ChatListTime {

// Compares local calendar dates, not elapsed hours: at 00:10 on 5 May a message from 23:50 on 4
// May is already "Yesterday", and one from 3 May gets the full date. A date after today gets the
// full date too.
QString lastMessageLabel(const DateTime &at, const QDateTime &now, const QLocale &locale)
{
    const QDateTime local = at.toQDateTime().toLocalTime();
    const QDate today = now.toLocalTime().date();
    if (local.date() == today)
        return locale.toString(local.time(), QStringLiteral("HH:mm"));
    if (local.date() == today.addDays(-1))
        return QStringLiteral("Yesterday");
    return locale.toString(local.date(), QStringLiteral("d MMMM yyyy"));
}

QString subtitle(const std::optional<DateTime> &lastMessageAt, const QDateTime &now, const QLocale &locale)
{
    if (!lastMessageAt)
        return qtTrId("Click_to_show_messages");
    return qtTrId("last_message_at") + QLatin1Char(' ') + lastMessageLabel(*lastMessageAt, now, locale);
}

} // namespace ChatListTime
