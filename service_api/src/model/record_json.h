// SPDX-License-Identifier: MIT
#pragma once

// The JSON side of records: one Codec<T> per value type, used by generated
// fromJson/toJson and by the serializer registry. Include only in .cpp files
// (or where full JSON is needed anyway).

#include "../wire_json.h"
#include "record_support.h"

#include <string>
#include <string_view>

namespace rec {

// Thrown for a JSON value of the wrong kind; wrapped into DecodeError by the record reading it.
[[noreturn]] void kindError(const char *expected, const WireJson &got);

template<class T> struct Codec {
    // Records and enumerations.
    static T read(const WireJson &j) { return T::fromJson(j); }
    static WireJson write(const T &v) { return v.toJson(); }
    static std::string typeName() { return T::wireName; }
};

template<> struct Codec<QString> {
    static QString read(const WireJson &j);
    static WireJson write(const QString &v);
    static std::string typeName() { return "String"; }
};
template<> struct Codec<qint64> {
    static qint64 read(const WireJson &j);
    static WireJson write(qint64 v) { return v; }
    static std::string typeName() { return "int"; }
};
template<> struct Codec<bool> {
    static bool read(const WireJson &j);
    static WireJson write(bool v) { return v; }
    static std::string typeName() { return "bool"; }
};
template<> struct Codec<Decimal> {
    static Decimal read(const WireJson &j);
    static WireJson write(const Decimal &v);
    static std::string typeName() { return "Decimal"; }
};
template<> struct Codec<DateTime> {
    static DateTime read(const WireJson &j);
    static WireJson write(const DateTime &v);
    static std::string typeName() { return "DateTime"; }
};
template<> struct Codec<Date> {
    static Date read(const WireJson &j);
    static WireJson write(const Date &v);
    static std::string typeName() { return "Date"; }
};
template<> struct Codec<TextOrInt> {
    static TextOrInt read(const WireJson &j);
    static WireJson write(const TextOrInt &v);
    static std::string typeName() { return "TextOrInt"; }
};
template<> struct Codec<TextMap> {
    static TextMap read(const WireJson &j);
    static WireJson write(const TextMap &v);
    static std::string typeName() { return "Map<String, String>"; }
};

template<class T> struct Codec<std::optional<T>> {
    static std::optional<T> read(const WireJson &j)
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
        for (const WireJson &e : j) {
            if constexpr (!std::is_same_v<T, std::optional<QString>>) {
                if (e.is_null())
                    kindError("non-null list element", e);
            }
            out.append(Codec<T>::read(e));
        }
        return out;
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

// Reads a JSON object member by member into a new builder (defaults applied),
// skipping JSON null members, then builds. Failures other than a value format
// error are raised as a DecodeError naming the record.
template<class B, class F> auto decodeRecord(const WireJson &j, const char *type, F &&onMember)
{
    try {
        if (!j.is_object())
            kindError("object", j);
        B b;
        const auto &members = j.get_ref<const WireJson::object_t &>();
        for (const auto &[key, value] : members) {
            if (!value.is_null())
                onMember(b, std::string_view(key), value);
        }
        return b.build();
    } catch (const FormatError &) {
        throw;
    } catch (const RecordError &e) {
        throw DecodeError(type, e.what());
    }
}

// Enumerations: a known wire value, else a constant's name, else the fallback.
int enumFromJson(const EnumTable &table, const WireJson &j);

} // namespace rec
