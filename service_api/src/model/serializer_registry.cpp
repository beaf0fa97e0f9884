// SPDX-License-Identifier: MIT
#include "serializer_registry.h"

// Looks up JSON conversions by wire name at run time, each entry being a pair of functions that
// carry values in a std::any. Entries are added first, and standardSerializers() then shares one
// filled registry as const.
bool SerializerRegistry::contains(std::string_view wireName) const
{
    return m_entries.find(wireName) != m_entries.end();
}

void SerializerRegistry::add(const std::string &wireName, ReadFn read, WriteFn write)
{
    // Tested before the assignment below inserts the key, so a replaced entry keeps its place and
    // is listed once.
    if (m_entries.find(wireName) == m_entries.end())
        m_order.push_back(wireName);
    m_entries[wireName] = Entry{read, write}; // a later entry replaces an earlier one
}

std::any SerializerRegistry::deserialize(std::string_view wireName, const WireJson &json) const
{
    const auto it = m_entries.find(wireName);
    if (it == m_entries.end())
        throw RecordError("No serializer for '" + std::string(wireName) + "'");
    try {
        return it->second.read(json);
    } catch (const FormatError &) {
        throw;
    } catch (const DecodeError &) {
        throw;
    } catch (const RecordError &e) {
        // Only a plain RecordError gains the wire name here.
        throw DecodeError(std::string(wireName), e.what());
    }
}

WireJson SerializerRegistry::serialize(std::string_view wireName, const std::any &value) const
{
    const auto it = m_entries.find(wireName);
    if (it == m_entries.end())
        throw RecordError("No serializer for '" + std::string(wireName) + "'");
    // The std::any must hold exactly the entry's type, otherwise std::bad_any_cast is thrown.
    return it->second.write(value);
}

const SerializerRegistry &standardSerializers()
{
    static const SerializerRegistry registry = [] {
        SerializerRegistry r;
        rec::addGeneratedSerializers(r);
        r.add<Decimal>();
        r.add<Date>();
        r.add<DateTime>();
        return r;
    }();
    return registry;
}
