// SPDX-License-Identifier: MIT
#include "storage_codec.h"

#include "storage_exception.h"

#include "wire_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

// Turns typed values into text and back with static functions that hold no state, one encoder and
// one decoder for each type. The decoders of numbers and lists throw StorageFormatException for
// text they cannot take, while decodeBool() gives false for whatever is not "true". The number
// decoders trim blanks first and decodeBool() does not, so " true" reads as false.
QString StorageCodec::encodeBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool StorageCodec::decodeBool(const QString &text)
{
    return text.toLower() == QLatin1String("true");
}

QString StorageCodec::encodeInt(qint64 value)
{
    return QString::number(value);
}

// Text outside the range of qint64 fails like a word does: "9223372036854775808" throws, and so
// does an empty text.
qint64 StorageCodec::decodeInt(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        throw StorageFormatException(QStringLiteral("Invalid integer: ") + text);
    return value;
}

QString StorageCodec::encodeDouble(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Both zeros compare equal to 0, so only the sign bit tells -0.0 apart.
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest round-trip digits as "d.ddde±x", laid out below.
    char buf[64];
    // Without a precision to_chars gives the fewest digits that read back to the same value.
    // 1234.5 becomes "1.2345e+03", hence digits "12345", exponent 3, k = 5 and n = 4.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (sci[i] != '.')
            digits += sci[i];
    }
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const QString d = QString::fromStdString(digits);
    const int k = int(d.size());
    const int n = exponent + 1; // position of the decimal point

    QString out = negative ? QStringLiteral("-") : QString();
    // The cases by n: 1e20 (k = 1, n = 21) gets 20 zeros and ".0"; 1234.5 (n = 4) is split into
    // "1234.5"; 0.00015 (n = -3) becomes "0." with three zeros and "15"; 1.5e-7 (n = -6) falls
    // through to "1.5e-7".
    if (k <= n && n <= 21)
        out += d + QString(n - k, QLatin1Char('0')) + QStringLiteral(".0");
    else if (0 < n && n <= 21)
        out += d.left(n) + QLatin1Char('.') + d.mid(n);
    else if (-6 < n && n <= 0)
        out += QStringLiteral("0.") + QString(-n, QLatin1Char('0')) + d;
    else
        out += d.left(1) + (k > 1 ? QLatin1Char('.') + d.mid(1) : QString())
            + (n - 1 >= 0 ? QStringLiteral("e+") : QStringLiteral("e-")) + QString::number(std::abs(n - 1));
    return out;
}

double StorageCodec::decodeDouble(const QString &text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("NaN"))
        return std::nan("");
    if (t == QLatin1String("Infinity") || t == QLatin1String("+Infinity"))
        return HUGE_VAL;
    if (t == QLatin1String("-Infinity"))
        return -HUGE_VAL;
    bool ok = false;
    const double value = t.toDouble(&ok);
    // Only digits, sign, point and exponent: no "inf" or "nan" spellings of the C library.
    const bool plain = !t.isEmpty()
        && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() || QStringLiteral("+-.eE").contains(c); });
    // Infinity is accepted only under the names above, so a number too large for a double, such as
    // "1e999", throws.
    if (!ok || !plain || !std::isfinite(value))
        throw StorageFormatException(QStringLiteral("Invalid double: ") + text);
    return value;
}

QString StorageCodec::encodeStringList(const QStringList &list)
{
    nlohmann::json array = nlohmann::json::array();
    for (const QString &s : list)
        array.push_back(s.toStdString());
    // With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
    // would throw.
    return QString::fromStdString(array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

QStringList StorageCodec::decodeStringList(const QString &text)
{
    WireJson parsed;
    try {
        parsed = parseWireJson(text.toUtf8());
    } catch (const std::exception &e) {
        throw StorageFormatException(QStringLiteral("Invalid string list: ") + QString::fromUtf8(e.what()));
    }
    if (!parsed.is_array())
        throw StorageFormatException(QStringLiteral("Invalid string list: not a JSON array"));
    QStringList out;
    // An element that is not a string is kept as its JSON text: ["a",1,null] gives "a", "1" and
    // "null".
    for (const auto &element : parsed)
        out << (element.is_string() ? QString::fromStdString(element.get<std::string>())
                                    : QString::fromStdString(element.dump()));
    return out;
}
