// SPDX-License-Identifier: MIT
#include "date.h"

#include "date_time.h"
#include "record_errors.h"

#include <QHash>

// Compares, prints and converts calendar dates, leaving text parsing and day arithmetic to the
// helpers shared with DateTime.
int Date::compareTo(const Date &other) const
{
    const auto order = *this <=> other;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

quint32 Date::hashCode() const
{
    return quint32(qHash(m_year) ^ qHash(m_month) ^ qHash(m_day));
}

QString Date::toString() const
{
    return QStringLiteral("%1-%2-%3")
        .arg(m_year)
        .arg(m_month, 2, 10, QLatin1Char('0'))
        .arg(m_day, 2, 10, QLatin1Char('0'));
}

DateTime Date::toDateTime() const
{
    // The constructor accepts any numbers, so the check has to happen here.
    if (!rec::isRealDate(m_year, m_month, m_day))
        throw FormatError("Impossible date: " + toString().toStdString());
    const QDateTime local(QDate(m_year, m_month, m_day), QTime(0, 0), Qt::LocalTime);
    return DateTime::fromMicrosecondsSinceEpoch(local.toMSecsSinceEpoch() * 1000, false);
}

Date Date::parse(QStringView text)
{
    const rec::IsoFields f = rec::parseIso(text);
    if (!f.zoned)
        return Date(f.year, f.month, f.day);
    // "2024-05-01T01:00+02:00" is 23:00 UTC the day before and gives 2024-04-30.
    const DateTime utc = DateTime::parse(text);
    qint64 us = utc.microsecondsSinceEpoch();
    qint64 days = us / 86400000000LL;
    // Division truncates towards zero; one microsecond before the epoch must fall on day -1, not
    // day 0.
    if (us % 86400000000LL < 0)
        --days;
    int y, m, d;
    rec::civilFromDays(days, y, m, d);
    return Date(y, m, d);
}
