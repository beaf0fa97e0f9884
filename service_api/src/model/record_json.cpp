// SPDX-License-Identifier: MIT
#include "record_json.h"

#include <limits>

namespace rec {

// Converts the basic value types between JSON and C++, with one set of readers for a WireJson tree
// and another for a WireView over a tape. Readers test the JSON kind first, and a mismatch throws,
// mostly through kindError; since that never returns, some readers end without a return statement.
// namingRecord or SerializerRegistry may later turn such a failure into a DecodeError.
// Enumerations differ: an unknown value gives the table's last entry instead of an exception.
void kindError(const char *expected, const WireJson &got)
{
    throw RecordError(std::string("expected ") + expected + ", got JSON " + got.type_name());
}

void kindError(const char *expected, const WireView &got)
{
    throw RecordError(std::string("expected ") + expected + ", got JSON " + got.type_name());
}

namespace {

QString text(std::string_view s)
{
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

QString Codec<QString>::read(const WireView &j)
{
    if (!j.is_string())
        kindError("string", j);
    return text(j.string());
}

qint64 Codec<qint64>::read(const WireView &j)
{
    if (j.kind() == WireTape::Signed)
        return j.integer();
    if (j.is_number_unsigned()) {
        const auto u = j.unsignedInteger();
        // The bound must be tested before the cast: 9223372036854775807 is returned,
        // 9223372036854775808 throws instead of turning negative.
        if (u <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(u);
        throw RecordError("integer out of the 64-bit range: " + std::to_string(u));
    }
    kindError("integer", j);
}

bool Codec<bool>::read(const WireView &j)
{
    if (!j.is_boolean())
        kindError("boolean", j);
    return j.boolean();
}

Decimal Codec<Decimal>::read(const WireView &j)
{
    if (j.is_string())
        return Decimal::parse(j.string());
    // Goes through the WireJson reader, so a number's text comes from the same dump() for both
    // kinds of input.
    if (j.is_number())
        return Codec<Decimal>::read(j.toWireJson());
    kindError("decimal string or number", j);
}

DateTime Codec<DateTime>::read(const WireView &j)
{
    if (!j.is_string())
        kindError("date-time string", j);
    return DateTime::parse(text(j.string())).toUtc();
}

Date Codec<Date>::read(const WireView &j)
{
    if (!j.is_string())
        kindError("date string", j);
    return Date::parse(text(j.string()));
}

TextOrInt Codec<TextOrInt>::read(const WireView &j)
{
    if (j.is_string())
        return TextOrInt{text(j.string()), std::nullopt};
    // Integers too large for qint64 fail inside the integer codec with its range message; a number
    // such as 1.0 is no integer and reaches the throw below.
    if (j.is_number_integer())
        return TextOrInt{std::nullopt, Codec<qint64>::read(j)};
    throw RecordError("unsupported value for TextOrInt: " + j.toWireJson().dump());
}

TextMap Codec<TextMap>::read(const WireView &j)
{
    if (!j.is_object())
        kindError("object", j);
    // A repeated key counts once, at its first place, with its last value.
    std::vector<std::pair<std::string_view, WireView>> members;
    // Only collects views; values are converted after the loop. So {"a":1,"b":"2","a":"3"} gives
    // a=3, b=2, and the replaced number 1 raises no error.
    j.forEachMember([&](std::string_view key, const WireView &value) {
        for (auto &m : members) {
            if (m.first == key) {
                m.second = value;
                return;
            }
        }
        members.emplace_back(key, value);
    });
    TextMap out;
    out.reserve(qsizetype(members.size()));
    for (const auto &[key, value] : members)
        out.append({text(key), Codec<QString>::read(value)});
    return out;
}

// Tries the wire values first, then enumValueOf tries the constants' names. The result indexes the
// table; its last entry is the fallback, also for a value that is not a string, so count must be
// at least 1.
int enumFromJson(const EnumTable &table, const WireView &j)
{
    if (!j.is_string())
        return table.count - 1;
    const std::string_view s = j.string();
    for (int i = 0; i < table.count; ++i) {
        if (s == table.wires[i])
            return i;
    }
    return enumValueOf(table, text(s));
}

QString Codec<QString>::read(const WireJson &j)
{
    if (!j.is_string())
        kindError("string", j);
    const auto &s = j.get_ref<const std::string &>();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

WireJson Codec<QString>::write(const QString &v)
{
    return v.toStdString();
}

qint64 Codec<qint64>::read(const WireJson &j)
{
    // is_number_integer() is true for unsigned values too, so they are excluded here and get the
    // range check below. The parser stores non-negative integers as unsigned.
    if (j.is_number_integer() && !j.is_number_unsigned())
        return j.get<qint64>();
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(u);
        throw RecordError("integer out of the 64-bit range: " + j.dump());
    }
    kindError("integer", j);
}

bool Codec<bool>::read(const WireJson &j)
{
    if (!j.is_boolean())
        kindError("boolean", j);
    return j.get<bool>();
}

Decimal Codec<Decimal>::read(const WireJson &j)
{
    if (j.is_string())
        return Decimal::parse(std::string_view(j.get_ref<const std::string &>()));
    // The text from dump() lives until the end of this statement, long enough for parse() to read
    // the view. The number 2.50 arrives here as "2.5", while the string "2.50" keeps its zero.
    if (j.is_number())
        return Decimal::parse(std::string_view(j.dump())); // the double's shortest text
    kindError("decimal string or number", j);
}

WireJson Codec<Decimal>::write(const Decimal &v)
{
    // Written as a JSON string, so the digits never pass through a double.
    return v.toString().toStdString();
}

DateTime Codec<DateTime>::read(const WireJson &j)
{
    if (!j.is_string())
        kindError("date-time string", j);
    return DateTime::parse(QString::fromStdString(j.get_ref<const std::string &>())).toUtc();
}

WireJson Codec<DateTime>::write(const DateTime &v)
{
    return v.toJsonText().toStdString();
}

Date Codec<Date>::read(const WireJson &j)
{
    if (!j.is_string())
        kindError("date string", j);
    return Date::parse(QString::fromStdString(j.get_ref<const std::string &>()));
}

WireJson Codec<Date>::write(const Date &v)
{
    return v.toString().toStdString();
}

TextOrInt Codec<TextOrInt>::read(const WireJson &j)
{
    // A JSON string stays text even when it holds digits.
    if (j.is_string())
        return TextOrInt{Codec<QString>::read(j), std::nullopt};
    if (j.is_number_integer())
        return TextOrInt{std::nullopt, Codec<qint64>::read(j)};
    throw RecordError("unsupported value for TextOrInt: " + j.dump());
}

WireJson Codec<TextOrInt>::write(const TextOrInt &v)
{
    // Text wins if both sides are set; with neither set the result is JSON null.
    if (v.text)
        return Codec<QString>::write(*v.text);
    if (v.integer)
        return *v.integer;
    return WireJson();
}

TextMap Codec<TextMap>::read(const WireJson &j)
{
    if (!j.is_object())
        kindError("object", j);
    TextMap out;
    // The object type keeps insertion order, so the map gets its keys in wire order.
    for (const auto &[key, value] : j.get_ref<const WireJson::object_t &>())
        out.append({QString::fromStdString(key), Codec<QString>::read(value)});
    return out;
}

WireJson Codec<TextMap>::write(const TextMap &v)
{
    // Starts as an object so that an empty map is written as {} and not as null.
    WireJson j = WireJson::object();
    for (const auto &[key, value] : v)
        j[key.toStdString()] = value.toStdString(); // a repeated key keeps the later value
    return j;
}

int enumFromJson(const EnumTable &table, const WireJson &j)
{
    if (!j.is_string())
        return table.count - 1;
    const auto &s = j.get_ref<const std::string &>();
    for (int i = 0; i < table.count; ++i) {
        if (s == table.wires[i])
            return i;
    }
    return enumValueOf(table, QString::fromStdString(s));
}

} // namespace rec
