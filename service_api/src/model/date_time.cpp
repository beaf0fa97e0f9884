// SPDX-License-Identifier: MIT
#include "date_time.h"

#include "record_errors.h"

#include <cstdio>

namespace rec {

// Converts between ISO-8601 texts, calendar fields and a count of microseconds since the epoch.
// parseIso() checks a text and splits it into fields; DateTime::parse() turns those into an
// instant, by day arithmetic for zoned texts and through QDateTime for local ones. toIso8601()
// goes the other way, from the count through civilFromDays() to text. The count is an instant
// whatever the UTC flag says; the flag only decides how it is shown and whether it may be written
// as JSON.
qint64 daysFromCivil(int y, int m, int d)
{
    // January and February count as the end of the previous year, so a leap day comes last and
    // shifts no month.
    const qint64 yy = qint64(y) - (m <= 2);
    // An era is 400 years or 146097 days. Subtracting 399 makes the division round down for
    // negative years: -1 gives era -1 and year 399 within it.
    const qint64 era = (yy >= 0 ? yy : yy - 399) / 400;
    const qint64 yoe = yy - era * 400;
    // Days since 1 March: April is month 1 in this count, and (153 + 2) / 5 gives the 31 days of
    // March.
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant makes 1970-01-01 day 0: era 4 gives 584388, day 135080 within it brings the sum
    // to 719468.
    return era * 146097 + doe - 719468;
}

void civilFromDays(qint64 z, int &year, int &month, int &day)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes
    // 145999 and gives year 399 instead of 400.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    // Months 0 to 9 are March to December; 10 and 11 are January and February, which belong to the
    // next civil year, hence the added one below.
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

bool isRealDate(int year, int month, int day)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it serves as an index into the table.
    if (month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

namespace {

[[noreturn]] void badDate(QStringView text)
{
    throw FormatError("Invalid date format: \"" + text.left(200).toString().toStdString() + "\"");
}

// A reading position in the text. number() checks nothing itself, so countDigits() must first have
// confirmed that enough digits follow.
struct Cursor {
    QStringView s;
    qsizetype i = 0;
    bool atEnd() const { return i >= s.size(); }
    bool peek(char16_t c) const { return i < s.size() && s[i] == c; }
    bool eat(char16_t c)
    {
        if (!peek(c))
            return false;
        ++i;
        return true;
    }
    int countDigits() const
    {
        qsizetype j = i;
        // isDigit() also accepts digits of other scripts, which number() could not convert by
        // subtracting '0'.
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        return int(j - i);
    }
    int number(int n)
    {
        int v = 0;
        for (int k = 0; k < n; ++k)
            v = v * 10 + (s[i++].unicode() - '0');
        return v;
    }
};

} // namespace

IsoFields parseIso(QStringView text)
{
    IsoFields f;
    Cursor c{text};
    bool negative = false;
    bool signedYear = false;
    if (c.peek(u'+') || c.peek(u'-')) {
        negative = c.peek(u'-');
        signedYear = true;
        ++c.i;
    }
    const int yearDigits = c.countDigits();
    if (yearDigits == 8 && !signedYear) { // basic form YYYYMMDD
        f.year = c.number(4);
        f.month = c.number(2);
        f.day = c.number(2);
    } else {
        // Years before 1000 are written without padding ("999-03-07"), so one to three digits
        // are read as well as the usual four and the signed six.
        if (yearDigits < 1 || yearDigits == 5 || yearDigits > 6)
            badDate(text);
        if (yearDigits == 6 && !signedYear)
            badDate(text);
        f.year = c.number(yearDigits);
        if (negative)
            f.year = -f.year;
        // Month and day need exactly two digits, so "2024-5-01" is refused.
        if (!c.eat(u'-') || c.countDigits() != 2)
            badDate(text);
        f.month = c.number(2);
        if (!c.eat(u'-') || c.countDigits() != 2)
            badDate(text);
        f.day = c.number(2);
    }
    // Years 0001 to 9999 only: nothing the back end sends lies outside, and wider years
    // overflow the microsecond count.
    if (f.year < 1 || f.year > 9999 || !isRealDate(f.year, f.month, f.day))
        badDate(text);
    if (c.atEnd())
        return f;
    if (!(c.eat(u'T') || c.eat(u't') || c.eat(u' ')))
        badDate(text);
    if (c.countDigits() < 2)
        badDate(text);
    f.hour = c.number(2);
    // The character after the hour sets the style for the whole time: "10:00:00" or "100000". A
    // mixed "10:0000" leaves digits over and is refused.
    const bool colons = c.peek(u':');
    auto nextPart = [&](int &out) {
        if (colons && !c.eat(u':'))
            return false;
        if (c.countDigits() < 2)
            badDate(text);
        out = c.number(2);
        return true;
    };
    if (colons || c.countDigits() >= 2) {
        nextPart(f.minute);
        if ((colons && c.peek(u':')) || (!colons && c.countDigits() >= 2)) {
            nextPart(f.second);
            // A fraction is read only after seconds, so "10:00.5" is refused.
            if (c.eat(u'.') || c.eat(u',')) {
                const int n = c.countDigits();
                if (n == 0)
                    badDate(text);
                // ".5" gives 500000. Digits after the sixth are consumed but dropped, without
                // rounding.
                int scale = 100000;
                for (int k = 0; k < n; ++k) {
                    const int digit = c.number(1);
                    if (k < 6)
                        f.micro += digit * scale;
                    scale /= 10;
                }
            }
        }
    }
    // Neither hour 24 nor a leap second (60) is accepted.
    if (f.hour > 23 || f.minute > 59 || f.second > 59)
        badDate(text);
    if (c.eat(u'Z') || c.eat(u'z')) {
        f.zoned = true;
    } else if (c.peek(u'+') || c.peek(u'-')) {
        const int sign = c.peek(u'-') ? -1 : 1;
        ++c.i;
        if (c.countDigits() < 2)
            badDate(text);
        const int h = c.number(2);
        int m = 0;
        // The colon is optional, and so are the minutes: "+02", "+0200" and "+02:00" mean the
        // same.
        c.eat(u':');
        if (c.countDigits() >= 2)
            m = c.number(2);
        if (h > 23 || m > 59)
            badDate(text);
        f.zoned = true;
        f.offsetMinutes = sign * (h * 60 + m);
    }
    // Anything left over makes the whole text invalid.
    if (!c.atEnd())
        badDate(text);
    return f;
}

} // namespace rec

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 us, bool isUtc)
{
    DateTime d;
    d.m_us = us;
    d.m_utc = isUtc;
    return d;
}

DateTime DateTime::fromQDateTime(const QDateTime &value)
{
    // A value with a fixed offset keeps its instant but gets the local flag.
    return fromMicrosecondsSinceEpoch(value.toMSecsSinceEpoch() * 1000, value.timeSpec() == Qt::UTC);
}

DateTime DateTime::currentUtc()
{
    return fromMicrosecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch() * 1000, true);
}

DateTime DateTime::parse(QStringView text)
{
    const rec::IsoFields f = rec::parseIso(text);
    if (f.zoned) {
        // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00Z.
        const qint64 seconds = rec::daysFromCivil(f.year, f.month, f.day) * 86400 + f.hour * 3600 + f.minute * 60
            + f.second - qint64(f.offsetMinutes) * 60;
        return fromMicrosecondsSinceEpoch(seconds * 1000000 + f.micro, true);
    }
    const QDateTime local(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second), Qt::LocalTime);
    // The fraction is added afterwards, since QTime holds no more than milliseconds.
    return fromMicrosecondsSinceEpoch(local.toMSecsSinceEpoch() * 1000 + f.micro, false);
}

QDateTime DateTime::toQDateTime() const
{
    // Rounds down for instants before the epoch too: -1 microsecond gives -1 millisecond, not 0.
    const qint64 ms = m_us >= 0 ? m_us / 1000 : -((-m_us + 999) / 1000);
    return QDateTime::fromMSecsSinceEpoch(ms, m_utc ? Qt::UTC : Qt::LocalTime);
}

QString DateTime::toIso8601() const
{
    // Split into whole seconds (floored) and the microsecond remainder.
    qint64 seconds = m_us / 1000000;
    qint64 micro = m_us % 1000000;
    // -1 microsecond becomes second -1 and remainder 999999, that is 23:59:59.999999 on the day
    // before the epoch.
    if (micro < 0) {
        micro += 1000000;
        --seconds;
    }
    if (!m_utc)
        seconds += QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).offsetFromUtc();
    qint64 days = seconds / 86400;
    qint64 rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    int y, mo, d;
    rec::civilFromDays(days, y, mo, d);
    // Plain formatting: this runs for every date-time of every written record.
    char buf[48];
    const int absYear = y < 0 ? -y : y;
    // Years beyond four digits get a sign and six digits.
    int n = (y >= -9999 && y <= 9999) ? std::snprintf(buf, sizeof buf, "%s%04d", y < 0 ? "-" : "", absYear)
                                      : std::snprintf(buf, sizeof buf, "%s%06d", y < 0 ? "-" : "+", absYear);
    n += std::snprintf(buf + n, sizeof buf - size_t(n), "-%02d-%02dT%02d:%02d:%02d.%03d", mo, d, int(rest / 3600),
                       int(rest / 60 % 60), int(rest % 60), int(micro / 1000));
    // 123456 is written ".123456", but 500000 only ".500".
    if (micro % 1000)
        n += std::snprintf(buf + n, sizeof buf - size_t(n), "%03d", int(micro % 1000));
    if (m_utc)
        buf[n++] = 'Z';
    QString out = QString::fromLatin1(buf, n);
    return out;
}

QString DateTime::toJsonText() const
{
    // A local text carries no zone mark, so a reader elsewhere could not recover the instant.
    if (!m_utc)
        throw EncodeError("DateTime must be in UTC to be written: " + toIso8601().toStdString());
    return toIso8601();
}
