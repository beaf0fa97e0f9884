// SPDX-License-Identifier: MIT
#pragma once

#include "model/date_time.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// When a chat's last message was written, as the chat list's second line shows it, in local
// time and in the application's locale: the time of day for today, "Yesterday" (fixed, as the
// conversation's day chips), else day, month name and year.
namespace ChatListTime {

QString lastMessageLabel(const DateTime &at, const QDateTime &now, const QLocale &locale);
// "last_message_at" and the label; "Click_to_show_messages" without a last message.
QString subtitle(const std::optional<DateTime> &lastMessageAt, const QDateTime &now, const QLocale &locale);

} // namespace ChatListTime
