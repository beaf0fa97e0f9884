// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

// An exact decimal number: sign, digits and a power-of-ten exponent, kept
// normalised (no leading or trailing zeros), so 1.5 and 1.50 are the same value.
// Never holds a double; doubles are converted through their shortest text.
class Decimal {
public:
    // Limits on reading, so that "1e999999999" is refused instead of allocating; a value whose
    // plain text would need more than MaxDigits digits ("1e1000") is refused too.
    static constexpr int MaxExponent = 10000;
    static constexpr int MaxDigits = 1000;

    Decimal() = default; // zero
    static Decimal fromInt(qint64 value);
    // The shortest text that reproduces the double; throws FormatError for NaN or infinity.
    static Decimal fromDouble(double value);
    // [+-]digits[.digits][(e|E)[+-]digits], nothing else; throws FormatError quoting the text.
    static Decimal parse(QStringView text);
    static Decimal parse(std::string_view text);
    static std::optional<Decimal> tryParse(QStringView text);

    bool isZero() const { return m_digits.isEmpty(); }
    bool isNegative() const { return m_negative; }
    double toDouble() const;

    // Plain notation, trailing fraction zeros dropped, never an exponent: "1.5", "1200", "0.05", "-3".
    QString toString() const;
    // Rounded half away from zero to `places` fraction digits.
    Decimal rounded(int places) const;
    // Rounded and written with exactly `places` fraction digits ("12.50"), for display.
    QString toFixed(int places) const;

    friend bool operator==(const Decimal &a, const Decimal &b)
    {
        return a.m_negative == b.m_negative && a.m_exponent == b.m_exponent && a.m_digits == b.m_digits;
    }
    friend size_t qHash(const Decimal &d, size_t seed = 0) noexcept
    {
        return qHash(d.m_digits, seed) ^ size_t(d.m_exponent * 31 + (d.m_negative ? 7 : 0));
    }

private:
    void normalise();
    // Its plain text (toString) stays within MaxDigits, so that what is written reads back.
    bool fitsPlainForm() const;

    bool m_negative = false;
    QByteArray m_digits; // significant digits, no leading/trailing zeros; empty for zero
    int m_exponent = 0; // value = digits * 10^exponent
};
