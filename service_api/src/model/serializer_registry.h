// SPDX-License-Identifier: MIT
#pragma once

#include "record_json.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The one registry for JSON conversion. Conversions are typed:
//   standardSerializers().deserialize<QList<Mission>>(json)
//   standardSerializers().serialize(missionCreate)
// Every record and enumeration is also entered under its wire name, for code
// that only knows the name.
class SerializerRegistry {
public:
    // Throws EncodeError (a local date-time).
    template<class T> WireJson serialize(const T &value) const { return rec::Codec<T>::write(value); }

    // Throws DecodeError naming the declared type, or FormatError for a bad
    // decimal, date or date-time text. A JSON null is refused unless T is std::optional.
    template<class T> T deserialize(const WireJson &json) const { return read<T>(json); }
    template<class T> T deserialize(const rec::WireView &json) const { return read<T>(json); }

    // Parses and reads in one go, without building a WireJson tree; throws what
    // deserialize<T>(parseWireJson(text, maxBytes)) would throw.
    template<class T> T decode(std::string_view text, std::size_t maxBytes = kWireJsonMaxBytes) const
    {
        WireTape tape;
        if (tape.parse(text, maxBytes))
            return read<T>(rec::WireView::root(tape));
        return read<T>(parseWireJson(text, maxBytes));
    }
    template<class T> T decode(const QByteArray &text, std::size_t maxBytes = kWireJsonMaxBytes) const
    {
        return decode<T>(std::string_view(text.constData(), size_t(text.size())), maxBytes);
    }

    // By wire name: values travel in a std::any holding the exact type.
    bool contains(std::string_view wireName) const;
    const std::vector<std::string> &wireNames() const { return m_order; }
    std::any deserialize(std::string_view wireName, const WireJson &json) const;
    WireJson serialize(std::string_view wireName, const std::any &value) const;

    template<class T> void add() { add(rec::Codec<T>::typeName(), &readAny<T>, &writeAny<T>); }

private:
    template<class T, class J> T read(const J &json) const
    {
        try {
            if constexpr (!IsOptional<T>::value) {
                if (json.is_null())
                    throw RecordError("JSON null for a non-nullable value");
            }
            return rec::Codec<T>::read(json);
        } catch (const FormatError &) {
            throw;
        } catch (const DecodeError &e) {
            if (e.type() == rec::Codec<T>::typeName())
                throw;
            throw DecodeError(rec::Codec<T>::typeName(), e.what());
        } catch (const RecordError &e) {
            throw DecodeError(rec::Codec<T>::typeName(), e.what());
        }
    }

    template<class T> struct IsOptional : std::false_type {
    };
    template<class T> struct IsOptional<std::optional<T>> : std::true_type {
    };

    using ReadFn = std::any (*)(const WireJson &);
    using WriteFn = WireJson (*)(const std::any &);
    template<class T> static std::any readAny(const WireJson &json) { return rec::Codec<T>::read(json); }
    template<class T> static WireJson writeAny(const std::any &v)
    {
        return rec::Codec<T>::write(std::any_cast<const T &>(v));
    }
    void add(const std::string &wireName, ReadFn read, WriteFn write);

    struct Entry {
        ReadFn read;
        WriteFn write;
    };
    std::map<std::string, Entry, std::less<>> m_entries;
    std::vector<std::string> m_order;
};

// Built on first use, never changed afterwards.
const SerializerRegistry &standardSerializers();

namespace rec {
// Generated: enters every record and enumeration, alphabetically.
void addGeneratedSerializers(SerializerRegistry &registry);
} // namespace rec
