// SPDX-License-Identifier: MIT
#pragma once

// What every generated record needs in its header: the value types, the hash
// combination, the text form and the build checks. The JSON side lives in
// record_json.h so that headers stay light.

#include "../wire_json_fwd.h"
#include "date.h"
#include "date_time.h"
#include "decimal.h"
#include "record_errors.h"

#include <QHash>
#include <QList>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

// A map of text to text that keeps the order of its keys (as on the wire).
using TextMap = QList<std::pair<QString, QString>>;

// Text or integer: the one union of the wire format. Exactly one side is set.
struct TextOrInt {
    std::optional<QString> text;
    std::optional<qint64> integer;
    friend bool operator==(const TextOrInt &, const TextOrInt &) = default;
};

namespace rec {

// A value of a parsed text that records read without a WireJson tree (wire_tape.h).
class WireView;

inline constexpr quint32 AbsentHash = 2011;

inline quint32 combine(quint32 h, quint32 v)
{
    h = (h + v) & 0x1FFFFFFF;
    h = (h + ((h & 0x7FFFF) << 10)) & 0x1FFFFFFF;
    return h ^ (h >> 6);
}

inline quint32 finish(quint32 h)
{
    h = (h + ((h & 0x3FFFFFF) << 3)) & 0x1FFFFFFF;
    h ^= h >> 11;
    return (h + ((h & 0x3FFF) << 15)) & 0x1FFFFFFF;
}

// Field hash codes.
inline quint32 hashOf(const QString &v)
{
    return quint32(qHash(v));
}
inline quint32 hashOf(qint64 v)
{
    return quint32(qHash(v));
}
inline quint32 hashOf(bool v)
{
    return v ? 1231 : 1237;
}
inline quint32 hashOf(const Decimal &v)
{
    return quint32(qHash(v));
}
inline quint32 hashOf(const DateTime &v)
{
    return v.hashCode();
}
inline quint32 hashOf(const Date &v)
{
    return v.hashCode();
}
inline quint32 hashOf(const TextOrInt &v)
{
    return v.text ? combine(0, hashOf(*v.text)) : v.integer ? combine(1, hashOf(*v.integer)) : AbsentHash;
}
template<class T>
requires requires(const T &t)
{
    {
        t.hashCode()
        } -> std::convertible_to<quint32>;
}
quint32 hashOf(const T &v)
{
    return v.hashCode();
}
template<class T> quint32 hashOf(const std::optional<T> &v);
template<class A, class B> quint32 hashOf(const std::pair<A, B> &p);
template<class T> quint32 hashOf(const QList<T> &list)
{
    quint32 h = 0;
    for (const T &e : list)
        h = combine(h, hashOf(e));
    return finish(h);
}
template<class A, class B> quint32 hashOf(const std::pair<A, B> &p)
{
    return finish(combine(combine(0, hashOf(p.first)), hashOf(p.second)));
}
template<class T> quint32 hashOf(const std::optional<T> &v)
{
    return v ? hashOf(*v) : AbsentHash;
}

// Text forms of values; `depth` is the indentation of the enclosing record's fields.
inline void textOf(QString &out, const QString &v, int)
{
    out += v;
}
inline void textOf(QString &out, qint64 v, int)
{
    out += QString::number(v);
}
inline void textOf(QString &out, bool v, int)
{
    out += v ? QStringLiteral("true") : QStringLiteral("false");
}
inline void textOf(QString &out, const Decimal &v, int)
{
    out += v.toString();
}
inline void textOf(QString &out, const DateTime &v, int)
{
    out += v.toIso8601();
}
inline void textOf(QString &out, const Date &v, int)
{
    out += v.toString();
}
// "{position: value}", text at position 0, integer at 1.
inline void textOf(QString &out, const TextOrInt &v, int)
{
    out += v.text   ? QStringLiteral("{0: ") + *v.text
        : v.integer ? QStringLiteral("{1: ") + QString::number(*v.integer)
                    : QStringLiteral("{");
    out += u'}';
}
template<class T>
requires requires(const T &t, QString &s)
{
    t.writeText(s, 0);
}
void textOf(QString &out, const T &v, int depth)
{
    v.writeText(out, depth);
}
template<class T> void textOf(QString &out, const std::optional<T> &v, int depth);
template<class A, class B> void textOf(QString &out, const std::pair<A, B> &p, int depth);
template<class T> void textOf(QString &out, const QList<T> &list, int depth)
{
    out += u'[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            out += QStringLiteral(", ");
        textOf(out, list[i], depth);
    }
    out += u']';
}
template<class A, class B> void textOf(QString &out, const std::pair<A, B> &p, int depth)
{
    textOf(out, p.first, depth);
    out += QStringLiteral(": ");
    textOf(out, p.second, depth);
}
template<class T> void textOf(QString &out, const std::optional<T> &v, int depth)
{
    if (v)
        textOf(out, *v, depth);
    else
        out += QStringLiteral("null");
}

// What a secret field shows in a text form.
inline constexpr char16_t MaskText[] = u"***";

void beginText(QString &out, const char *recordName);
void endText(QString &out, int depth);
void fieldPrefix(QString &out, int depth, const char *field);

template<class T> void textField(QString &out, int depth, const char *field, const T &v)
{
    fieldPrefix(out, depth, field);
    textOf(out, v, depth + 2);
    out += QStringLiteral(",\n");
}
template<class T> void textField(QString &out, int depth, const char *field, const std::optional<T> &v)
{
    if (v)
        textField(out, depth, field, *v);
}
template<class T> void maskedField(QString &out, int depth, const char *field, const T &)
{
    fieldPrefix(out, depth, field);
    out += MaskText;
    out += QStringLiteral(",\n");
}
template<class T> void maskedField(QString &out, int depth, const char *field, const std::optional<T> &v)
{
    if (v)
        maskedField(out, depth, field, *v);
}

// build() checks.
template<class T> T take(const std::optional<T> &slot, const char *record, const char *field)
{
    if (!slot)
        throw MissingFieldError(record, field);
    return *slot;
}
template<class B> auto buildNested(B &builder, const char *record, const char *field)
{
    try {
        return builder.build();
    } catch (const std::exception &e) {
        throw NestedFieldError(record, field, e.what());
    }
}
template<class B>
auto buildNested(std::optional<B> &slot, const char *record, const char *field)
    -> std::optional<decltype(slot->build())>
{
    if (!slot)
        return std::nullopt;
    return buildNested(*slot, record, field);
}

// Enumerations: one table of names and wire values per enumeration, fallback last.
struct EnumTable {
    const char *typeName;
    int count;
    const char *const *names;
    const char *const *wires;
};
int enumValueOf(const EnumTable &table, QStringView name);

} // namespace rec
