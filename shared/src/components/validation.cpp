// SPDX-License-Identifier: MIT
#include "validation.h"

#include "enhanced_date_formatter.h"

#include <QRegularExpression>

namespace {

// One clock for the whole process, empty until setClock() fills it; a local static, so it is built
// on first use.
Validation::Clock &clockSlot()
{
    static Validation::Clock clock;
    return clock;
}

// The patterns must match the whole text; QRegularExpression's "$" would also
// accept a trailing newline.
bool matchesWhole(const QRegularExpression &re, const QString &text)
{
    // For "123\n" the digits pattern matches 3 characters of 4, so the length check refuses it.
    const auto m = re.match(text);
    return m.hasMatch() && m.capturedStart(0) == 0 && m.capturedLength(0) == text.size();
}

const QRegularExpression &emailPattern()
{
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return re;
}

const QRegularExpression &digitsOnlyPattern()
{
    // Without Unicode properties switched on, \d takes only the ASCII digits 0 to 9.
    static const QRegularExpression re(QStringLiteral("^\\d+$"));
    return re;
}

const QRegularExpression &datePattern()
{
    static const QRegularExpression re(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    return re;
}

// QML gets an empty string where the C++ rules return nullopt, that is, for valid input.
QString orEmpty(const std::optional<QString> &s)
{
    return s.value_or(QString());
}

} // namespace

// Replaces the date source for every later today(); an empty clock brings back the system date.
void Validation::setClock(Clock clock)
{
    clockSlot() = std::move(clock);
}

QDate Validation::today()
{
    const auto &clock = clockSlot();
    return clock ? clock() : QDate::currentDate();
}

bool Validation::isNullOrTrimEmpty(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

// Returns the translated error, or nullopt when the text is valid. Blank text is reported as
// missing before the pattern is tried, and spaces around the address are ignored.
std::optional<QString> Validation::validateEmail(const std::optional<QString> &text)
{
    if (isNullOrTrimEmpty(text))
        return qtTrId("generic_field_required");
    if (!matchesWhole(emailPattern(), text->trimmed()))
        return qtTrId("generic_email_invalid");
    return std::nullopt;
}

bool Validation::isInternationalPhoneLength(qsizetype digits)
{
    return digits >= 8 && digits <= 15;
}

// A leading "+" selects the international rule of 8 to 15 digits after the sign; anything else
// needs exactly 10 digits. Inner spaces or dashes fail as non-digits, and that is checked before
// the length.
std::optional<QString> Validation::phone(const std::optional<QString> &text)
{
    if (isNullOrTrimEmpty(text))
        return qtTrId("generic_field_required");
    const QString trimmed = text->trimmed();
    // The back end also holds numbers in international form ("+213550000001").
    if (trimmed.startsWith(QLatin1Char('+'))) {
        // A lone "+" leaves an empty string, which the digits pattern refuses.
        const QString digits = trimmed.mid(1);
        if (!matchesWhole(digitsOnlyPattern(), digits))
            return qtTrId("generic_phone_digits_only");
        if (!isInternationalPhoneLength(digits.size()))
            return qtTrId("generic_phone_length_invalid");
        return std::nullopt;
    }
    if (!matchesWhole(digitsOnlyPattern(), trimmed))
        return qtTrId("generic_phone_digits_only");
    if (trimmed.size() != 10)
        return qtTrId("generic_phone_length_invalid");
    return std::nullopt;
}

std::optional<QString> Validation::validateBirthday(const std::optional<QString> &text)
{
    if (isNullOrTrimEmpty(text))
        return qtTrId("generic_field_required");
    // Matched untrimmed, unlike the other rules: a space before or after the date is a format
    // error.
    const auto m = datePattern().match(*text);
    if (!m.hasMatch() || m.capturedLength(0) != text->size())
        return qtTrId("invalid_date_format");
    const int day = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int year = m.captured(3).toInt();
    // The parts are checked one by one before the date as a whole, so the message can name the
    // part that is wrong.
    if (day < 1 || day > 31)
        return qtTrId("generic_day_out_of_range");
    if (month < 1 || month > 12)
        return qtTrId("generic_month_out_of_range");
    // Read once, so the year limit and the age are measured against the same day.
    const QDate now = today();
    if (year < 1900 || year > now.year())
        return qtTrId("generic_year_invalid");
    // Catches days the month does not have: 31/02/2000 passes the ranges above but is no valid
    // date.
    const QDate date(year, month, day);
    if (!date.isValid() || date.year() != year || date.month() != month || date.day() != day)
        return qtTrId("generic_date_invalid");
    if (EnhancedDateFormatter::calculateAge(date, now) < 18)
        return qtTrId("validation_old_not_less_18");
    return std::nullopt;
}

std::optional<QString> Validation::validateDouble(const std::optional<QString> &text)
{
    // Blank is valid here, so a field that must be filled needs its own check.
    if (isNullOrTrimEmpty(text))
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    QString s = text->trimmed();
    // Accepts a decimal comma: "3,5" is checked as "3.5". A thousands separator fails, as
    // "1,000.5" turns into "1.000.5". Only this copy changes; the caller's text keeps its comma.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!matchesWhole(number, s))
        return qtTrId("invalid_number");
    return std::nullopt;
}

// A QString always fills the optional, so from QML a missing value shows up as empty text, which
// the rules treat alike.
QString ValidationQml::validateEmail(const QString &text) const
{
    return orEmpty(Validation::validateEmail(text));
}

QString ValidationQml::phone(const QString &text) const
{
    return orEmpty(Validation::phone(text));
}

QString ValidationQml::validateBirthday(const QString &text) const
{
    return orEmpty(Validation::validateBirthday(text));
}

QString ValidationQml::validateDouble(const QString &text) const
{
    return orEmpty(Validation::validateDouble(text));
}
