// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <compare>

class DateTime;

// A calendar date without time or zone (birthdays, pin dates). Holds what it is
// given; parse() and toDateTime() refuse impossible dates.
class Date {
public:
    Date(int year, int month, int day) : m_year(year), m_month(month), m_day(day) {}

    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }

    // Negative, zero or positive, by year, then month, then day.
    int compareTo(const Date &other) const;
    friend std::strong_ordering operator<=>(const Date &, const Date &) = default;
    friend bool operator==(const Date &, const Date &) = default;
    quint32 hashCode() const;
    friend size_t qHash(const Date &d, size_t seed = 0) noexcept { return d.hashCode() ^ seed; }

    // Unpadded year, two-digit month and day: "2024-03-09", "987-03-09".
    QString toString() const;
    // Local midnight of the date; throws FormatError for an impossible date.
    DateTime toDateTime() const;
    // A date or date-time text; a zoned text is converted to UTC before its day is taken.
    static Date parse(QStringView text);

private:
    int m_year;
    int m_month;
    int m_day;
};
