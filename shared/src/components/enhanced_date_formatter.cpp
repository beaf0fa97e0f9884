// SPDX-License-Identifier: MIT
#include "enhanced_date_formatter.h"

#include "validation.h"

#include <QRegularExpression>

// Reads typed dates and counts whole years between two dates, with today taken from Validation
// when the caller gives none.
std::optional<QDateTime> EnhancedDateFormatter::parseDate(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})"));
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Counting from 1 January keeps each step valid: 31/02/2023 goes to 1 February, then 30 days
    // on to 3 March.
    const int day = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int year = m.captured(3).toInt();
    // Lenient: month 13 is January of the next year, day 32 spills over.
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
    // Year 0000 ends here, as QDate has no year 0.
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(0, 0), Qt::LocalTime);
}

int EnhancedDateFormatter::calculateAge(const QDate &birth, const QDate &today)
{
    int age = today.year() - birth.year();
    // Born on 29 February 2000, one is 22 on 28 February 2023 and 23 on 1 March.
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --age;
    return age;
}

int EnhancedDateFormatter::calculateAge(const QDate &birth)
{
    return calculateAge(birth, Validation::today());
}
