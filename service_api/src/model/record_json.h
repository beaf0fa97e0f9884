// SPDX-License-Identifier: MIT
#pragma once

// The JSON side of records: one Codec<T> per value type, used by generated
// fromJson/toJson and by the serializer registry. Include only in .cpp files
// (or where full JSON is needed anyway).

#include "../wire_json.h"
#include "../wire_tape.h"
#include "record_support.h"

#include <QVarLengthArray>

#include <span>
#include <string>
#include <string_view>

namespace rec {

// Thrown for a JSON value of the wrong kind; wrapped into DecodeError by the record reading it.
[[noreturn]] void kindError(const char *expected, const WireJson &got);
[[noreturn]] void kindError(const char *expected, const WireView &got);

// Every reader takes a WireJson or a WireView and gives the same value or failure from both.
template<class T> struct Codec {
    // Records and enumerations.
    static T read(const WireJson &j) { return T::fromJson(j); }
    static T read(const WireView &j) { return T::fromTape(j); }
    static WireJson write(const T &v) { return v.toJson(); }
    static std::string typeName() { return T::wireName; }
};

template<> struct Codec<QString> {
    static QString read(const WireJson &j);
    static QString read(const WireView &j);
    static WireJson write(const QString &v);
    static std::string typeName() { return "String"; }
};
template<> struct Codec<qint64> {
    static qint64 read(const WireJson &j);
    static qint64 read(const WireView &j);
    static WireJson write(qint64 v) { return v; }
    static std::string typeName() { return "int"; }
};
template<> struct Codec<bool> {
    static bool read(const WireJson &j);
    static bool read(const WireView &j);
    static WireJson write(bool v) { return v; }
    static std::string typeName() { return "bool"; }
};
template<> struct Codec<Decimal> {
    static Decimal read(const WireJson &j);
    static Decimal read(const WireView &j);
    static WireJson write(const Decimal &v);
    static std::string typeName() { return "Decimal"; }
};
template<> struct Codec<DateTime> {
    static DateTime read(const WireJson &j);
    static DateTime read(const WireView &j);
    static WireJson write(const DateTime &v);
    static std::string typeName() { return "DateTime"; }
};
template<> struct Codec<Date> {
    static Date read(const WireJson &j);
    static Date read(const WireView &j);
    static WireJson write(const Date &v);
    static std::string typeName() { return "Date"; }
};
template<> struct Codec<TextOrInt> {
    static TextOrInt read(const WireJson &j);
    static TextOrInt read(const WireView &j);
    static WireJson write(const TextOrInt &v);
    static std::string typeName() { return "TextOrInt"; }
};
template<> struct Codec<TextMap> {
    static TextMap read(const WireJson &j);
    static TextMap read(const WireView &j);
    static WireJson write(const TextMap &v);
    static std::string typeName() { return "Map<String, String>"; }
};

template<class T> struct Codec<std::optional<T>> {
    template<class J> static std::optional<T> read(const J &j)
    {
        if (j.is_null())
            return std::nullopt;
        return Codec<T>::read(j);
    }
    static WireJson write(const std::optional<T> &v) { return v ? Codec<T>::write(*v) : WireJson(); }
    static std::string typeName() { return Codec<T>::typeName() + "?"; }
};

template<class T> struct Codec<QList<T>> {
    static QList<T> read(const WireJson &j)
    {
        if (!j.is_array())
            kindError("array", j);
        QList<T> out;
        out.reserve(qsizetype(j.size()));
        for (const WireJson &e : j)
            out.append(readElement(e));
        return out;
    }
    static QList<T> read(const WireView &j)
    {
        if (!j.is_array())
            kindError("array", j);
        QList<T> out;
        out.reserve(qsizetype(j.size()));
        j.forEachElement([&](const WireView &e) { out.append(readElement(e)); });
        return out;
    }
    template<class J> static T readElement(const J &e)
    {
        if constexpr (!std::is_same_v<T, std::optional<QString>>) {
            if (e.is_null())
                kindError("non-null list element", e);
        }
        return Codec<T>::read(e);
    }
    static WireJson write(const QList<T> &v)
    {
        WireJson j = WireJson::array();
        auto &a = j.get_ref<WireJson::array_t &>();
        a.reserve(size_t(v.size()));
        for (const T &e : v)
            a.push_back(Codec<T>::write(e));
        return j;
    }
    static std::string typeName() { return "List<" + Codec<T>::typeName() + ">"; }
};

// Appending members in order; keys of one record are distinct, so no lookup is needed.
template<class T> void put(WireJson::object_t &o, const char *key, const T &v)
{
    o.emplace_back(key, Codec<T>::write(v));
}
template<class T> void putNullable(WireJson::object_t &o, const char *key, const std::optional<T> &v)
{
    o.emplace_back(key, v ? Codec<T>::write(*v) : WireJson());
}
template<class T> void putOptional(WireJson::object_t &o, const char *key, const std::optional<T> &v)
{
    if (v)
        o.emplace_back(key, Codec<T>::write(*v));
}

// The field whose key is `key`, or -1; fields mostly come in their declared order, so the
// one after the last match is tried first.
inline int fieldIndex(std::span<const std::string_view> keys, std::string_view key, int &next)
{
    const int n = int(keys.size());
    if (next < n && keys[size_t(next)] == key)
        return next++;
    for (int i = 0; i < n; ++i) {
        if (keys[size_t(i)] == key) {
            next = i + 1;
            return i;
        }
    }
    return -1;
}

// Turns a failure while reading a record into one naming the record; value format errors pass.
template<class F> auto namingRecord(const char *type, F &&read)
{
    try {
        return read();
    } catch (const FormatError &) {
        throw;
    } catch (const RecordError &e) {
        throw DecodeError(type, e.what());
    }
}

// Reads a JSON object member by member into a new builder (defaults applied),
// skipping JSON null members, then builds. `keys` are the fields' wire keys, `onField`
// reads the value of the field at an index into the builder. Failures other than a value
// format error are raised as a DecodeError naming the record.
template<class B, class F>
auto decodeRecord(const WireJson &j, const char *type, std::span<const std::string_view> keys, F &&onField)
{
    return namingRecord(type, [&] {
        if (!j.is_object())
            kindError("object", j);
        B b;
        int next = 0;
        for (const auto &[key, value] : j.get_ref<const WireJson::object_t &>()) {
            if (value.is_null())
                continue;
            const int field = fieldIndex(keys, key, next);
            if (field >= 0)
                onField(b, field, value);
        }
        return b.build();
    });
}

// The same from a tape: a repeated key counts once, at its first place, with its last value.
template<class B, class F>
auto decodeRecord(const WireView &j, const char *type, std::span<const std::string_view> keys, F &&onField)
{
    return namingRecord(type, [&] {
        if (!j.is_object())
            kindError("object", j);
        QVarLengthArray<std::optional<WireView>, 32> values(qsizetype(keys.size()));
        QVarLengthArray<int, 32> order;
        int next = 0;
        j.forEachMember([&](std::string_view key, const WireView &value) {
            const int field = fieldIndex(keys, key, next);
            if (field < 0)
                return;
            auto &slot = values[field];
            if (!slot)
                order.append(field);
            slot = value;
        });
        B b;
        for (const int field : order) {
            const WireView &value = *values[field];
            if (!value.is_null())
                onField(b, field, value);
        }
        return b.build();
    });
}

// Enumerations: a known wire value, else a constant's name, else the fallback.
int enumFromJson(const EnumTable &table, const WireJson &j);
int enumFromJson(const EnumTable &table, const WireView &j);

} // namespace rec
