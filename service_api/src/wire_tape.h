// SPDX-License-Identifier: MIT
#pragma once

#include "wire_json.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// A fast, read-only form of a JSON text for decoding records without building a WireJson tree:
// one flat array of nodes, strings pointing into the text (or into one buffer when they had
// escapes). It takes only what parseWireJson would take and reads it to the same values; anything
// else (malformed, too deep, too large, a number it cannot read exactly, a byte order mark) it
// declines, and the caller goes the slow way so that failures keep their exact texts.
// Duplicate keys are all kept here; readers apply "the last one wins at the first one's position".
class WireTape {
public:
    enum Kind : std::uint8_t { Null, False, True, Signed, Unsigned, Float, String, Array, Object };
    struct Node {
        union {
            std::int64_t i;
            std::uint64_t u;
            double d;
            const char *s;
        };
        std::uint32_t size; // string length, element or member count
        std::uint32_t next; // the index past this value and everything in it
        Kind kind;
    };

    // False when the text is declined (see above). `text` must outlive the tape's views.
    bool parse(std::string_view text, std::size_t maxBytes = kWireJsonMaxBytes);
    // The same; the tape keeps a (shared) copy of the text.
    bool parse(const QByteArray &text, std::size_t maxBytes = kWireJsonMaxBytes);

    const std::vector<Node> &nodes() const { return m_nodes; }

private:
    friend class WireTapeParser;
    std::vector<Node> m_nodes;
    std::unique_ptr<char[]> m_unescaped;
    QByteArray m_text;
};

namespace rec {

// One value of a WireTape, with the queries the record decoders ask of a WireJson.
class WireView {
public:
    WireView(const WireTape::Node *nodes, std::uint32_t index) : m_nodes(nodes), m_index(index) {}
    static WireView root(const WireTape &tape) { return WireView(tape.nodes().data(), 0); }

    WireTape::Kind kind() const { return node().kind; }
    bool is_null() const { return kind() == WireTape::Null; }
    bool is_boolean() const { return kind() == WireTape::False || kind() == WireTape::True; }
    bool is_number() const { return kind() >= WireTape::Signed && kind() <= WireTape::Float; }
    bool is_number_integer() const { return kind() == WireTape::Signed || kind() == WireTape::Unsigned; }
    bool is_number_unsigned() const { return kind() == WireTape::Unsigned; }
    bool is_string() const { return kind() == WireTape::String; }
    bool is_array() const { return kind() == WireTape::Array; }
    bool is_object() const { return kind() == WireTape::Object; }
    // The same names as WireJson::type_name().
    const char *type_name() const;

    bool boolean() const { return kind() == WireTape::True; }
    std::int64_t integer() const { return node().i; }
    std::uint64_t unsignedInteger() const { return node().u; }
    double floating() const { return node().d; }
    std::string_view string() const { return std::string_view(node().s, node().size); }
    std::uint32_t size() const { return node().size; }

    // Elements in order.
    template<class F> void forEachElement(F &&f) const
    {
        std::uint32_t at = m_index + 1;
        for (std::uint32_t n = 0; n < node().size; ++n) {
            f(WireView(m_nodes, at));
            at = m_nodes[at].next;
        }
    }
    // Members in text order, duplicates included.
    template<class F> void forEachMember(F &&f) const
    {
        std::uint32_t at = m_index + 1;
        for (std::uint32_t n = 0; n < node().size; ++n) {
            const WireTape::Node &key = m_nodes[at];
            f(std::string_view(key.s, key.size), WireView(m_nodes, at + 1));
            at = m_nodes[at + 1].next;
        }
    }

    // The value as parseWireJson would have given it (for error texts and rare paths).
    WireJson toWireJson() const;

private:
    const WireTape::Node &node() const { return m_nodes[m_index]; }

    const WireTape::Node *m_nodes;
    std::uint32_t m_index;
};

} // namespace rec
