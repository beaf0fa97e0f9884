// SPDX-License-Identifier: MIT
#include "decimal.h"

#include "record_errors.h"

#include <charconv>
#include <cmath>

namespace {

// Reads, normalises, rounds and prints exact decimals held as sign, digit string and power of ten.
// Integers and doubles enter through their text, so parseParts(), normalise() and fitsPlainForm()
// apply to them as well, in that order. Equality and hashing compare the stored pieces directly,
// so a new value must be normalised before it is handed out.
[[noreturn]] void formatError(std::string_view text)
{
    std::string shown(text.substr(0, 200));
    throw FormatError("Invalid decimal: \"" + shown + (text.size() > 200 ? "...\"" : "\""));
}

// Parses into the pieces; false when the text has any other form or breaks a limit.
bool parseParts(std::string_view s, bool &negative, QByteArray &digits, int &exponent)
{
    size_t i = 0;
    negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const size_t intStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    // A digit is required before the point, and one after it below: ".5" and "5." are both
    // refused.
    if (i == intStart)
        return false;
    digits = QByteArray(s.data() + intStart, qsizetype(i - intStart));
    int fraction = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const size_t fracStart = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == fracStart)
            return false;
        digits.append(s.data() + fracStart, qsizetype(i - fracStart));
        // Capped so that the count fits an int; a text that long fails the digit limit below
        // anyway.
        fraction = int(std::min<size_t>(i - fracStart, size_t(Decimal::MaxDigits) + 1));
    }
    long long exp = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            expNegative = s[i++] == '-';
        const size_t expStart = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            exp = exp * 10 + (s[i] - '0');
            // Checked at every digit, so a long exponent cannot overflow.
            if (exp > Decimal::MaxExponent)
                return false;
            ++i;
        }
        if (i == expStart)
            return false;
        if (expNegative)
            exp = -exp;
    }
    // Leading and trailing zeros still count towards the limit here.
    if (i != s.size() || digits.size() > Decimal::MaxDigits)
        return false;
    // "1.50e2" has digits 150 and exponent 2 - 2 = 0, which normalise() turns into 15 and 1.
    exponent = int(exp) - fraction;
    return true;
}

} // namespace

bool Decimal::fitsPlainForm() const
{
    // The digits that toString() writes, counted as parse() counts them.
    const qsizetype n = m_digits.size();
    // "1e1000" needs 1 + 1000 digits and is refused. 0.05 is digit 5 with exponent -2 and counts
    // 3, including the zeros in front.
    const qsizetype written = m_exponent >= 0 ? n + m_exponent : (n + m_exponent > 0 ? n : 1 - qsizetype(m_exponent));
    return written <= MaxDigits;
}

void Decimal::normalise()
{
    qsizetype lead = 0;
    while (lead < m_digits.size() && m_digits[lead] == '0')
        ++lead;
    m_digits.remove(0, lead);
    qsizetype trail = 0;
    while (trail < m_digits.size() && m_digits[m_digits.size() - 1 - trail] == '0')
        ++trail;
    m_digits.chop(trail);
    // Each zero cut from the end raises the exponent by one: 1200 becomes 12 with exponent 2.
    m_exponent += int(trail);
    if (m_digits.isEmpty()) {
        // Zero has a single form, so "-0" equals "0".
        m_negative = false;
        m_exponent = 0;
    }
}

Decimal Decimal::fromInt(qint64 value)
{
    return parse(std::string_view(std::to_string(value)));
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw FormatError("Invalid decimal: not a finite number");
    char buf[64];
    // to_chars gives the shortest text that reads back as the same double, so 0.1 becomes exactly
    // 0.1 and not its long binary expansion.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return parse(std::string_view(buf, size_t(res.ptr - buf)));
}

Decimal Decimal::parse(std::string_view text)
{
    Decimal d;
    if (!parseParts(text, d.m_negative, d.m_digits, d.m_exponent))
        formatError(text);
    d.normalise();
    if (!d.fitsPlainForm())
        formatError(text);
    return d;
}

Decimal Decimal::parse(QStringView text)
{
    return parse(std::string_view(text.toUtf8().toStdString()));
}

// Takes the same steps and limits as parse(), but reports a bad text by an empty result.
std::optional<Decimal> Decimal::tryParse(QStringView text)
{
    Decimal d;
    const std::string s = text.toUtf8().toStdString();
    if (!parseParts(s, d.m_negative, d.m_digits, d.m_exponent))
        return std::nullopt;
    d.normalise();
    if (!d.fitsPlainForm())
        return std::nullopt;
    return d;
}

double Decimal::toDouble() const
{
    // Zero has no digits, and "e0" alone would not read as a number.
    if (isZero())
        return 0.0;
    const QByteArray sci = (m_negative ? "-" : "") + m_digits + 'e' + QByteArray::number(m_exponent);
    double out = 0;
    std::from_chars(sci.constData(), sci.constData() + sci.size(), out);
    return out;
}

QString Decimal::toString() const
{
    if (isZero())
        return QStringLiteral("0");
    QByteArray out;
    if (m_negative)
        out += '-';
    const qsizetype n = m_digits.size();
    if (m_exponent >= 0) {
        out += m_digits;
        out += QByteArray(m_exponent, '0');
    } else {
        // Position of the point within the digits: 12345 with exponent -2 gives 3 and "123.45"; 5
        // with exponent -2 gives -1, so one zero goes in: "0.05".
        const qsizetype point = n + m_exponent;
        if (point > 0) {
            out += m_digits.left(point);
            out += '.';
            out += m_digits.mid(point);
        } else {
            out += "0.";
            out += QByteArray(-point, '0');
            out += m_digits;
        }
    }
    return QString::fromLatin1(out);
}

Decimal Decimal::rounded(int places) const
{
    // Already has no digit below the last place wanted. Past this line keep is smaller than the
    // digit count, so reading m_digits[keep] stays in range.
    if (isZero() || -m_exponent <= places)
        return *this;
    // Digits that stay: those at 10^-places and above.
    const qsizetype keep = m_digits.size() + m_exponent + places;
    Decimal r;
    r.m_negative = m_negative;
    r.m_exponent = -places;
    // The first digit lies at least two places below the last one kept, so it cannot round up:
    // 0.04 to 0 places is zero. With keep 0, 0.5 still becomes 1.
    if (keep < 0)
        return Decimal();
    QByteArray kept = m_digits.left(keep);
    // The first dropped digit decides: 1.25 to one place keeps 12, sees 5 and gives 1.3.
    const bool up = m_digits[keep] >= '5';
    if (up) {
        qsizetype i = kept.size() - 1;
        // Carries through nines: 9.99 to one place turns 99 into 00, then a 1 goes in front,
        // giving 10.
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            kept[i] = char(kept[i] + 1);
        else
            kept.prepend('1');
    }
    r.m_digits = kept;
    // Removes zeros left by a carry, and clears the sign when nothing remains, as for -0.4 to 0
    // places.
    r.normalise();
    return r;
}

QString Decimal::toFixed(int places) const
{
    QString text = rounded(places).toString();
    if (places <= 0)
        return text;
    qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        text += u'.';
        point = text.size() - 1;
    }
    const qsizetype have = text.size() - point - 1;
    // rounded() drops trailing zeros, so they are put back: 12.5 to two places gets one more. It
    // leaves at most `places` fraction digits, so the count is not negative.
    text += QString(places - have, u'0');
    return text;
}
