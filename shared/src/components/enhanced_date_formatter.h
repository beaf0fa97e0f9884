// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// Day/month/year reading and age in whole years.
class EnhancedDateFormatter {
public:
    // Reads "dd/MM/yyyy" leniently: out-of-range numbers roll over into the
    // next month or year and text after the date is ignored. Local midnight.
    static std::optional<QDateTime> parseDate(const QString &text);
    // Whole years from `birth` to `today`; the birthday itself counts as reached.
    static int calculateAge(const QDate &birth, const QDate &today);
    static int calculateAge(const QDate &birth);
};
