// SPDX-License-Identifier: MIT
#include "wire_tape.h"

#include <charconv>
#include <cstring>

namespace {

bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of the well-formed UTF-8 sequence at p (lead byte >= 0x80), 0 if ill-formed.
int utf8Length(const unsigned char *p, const unsigned char *end)
{
    const auto cont = [&](int k, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return p + k < end && p[k] >= lo && p[k] <= hi;
    };
    const unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    if (c == 0xE0)
        return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        return cont(1) && cont(2) ? 3 : 0;
    if (c == 0xED)
        return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (c == 0xF0)
        return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3)
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (c == 0xF4)
        return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

char *putUtf8(char *out, std::uint32_t cp)
{
    if (cp < 0x80) {
        *out++ = char(cp);
    } else if (cp < 0x800) {
        *out++ = char(0xC0 | (cp >> 6));
        *out++ = char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = char(0xE0 | (cp >> 12));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    } else {
        *out++ = char(0xF0 | (cp >> 18));
        *out++ = char(0x80 | ((cp >> 12) & 0x3F));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    }
    return out;
}

} // namespace

// Strict JSON; returns false at the first thing it does not take.
class WireTapeParser {
public:
    WireTapeParser(WireTape &tape, std::string_view text)
        : m_tape(tape), m_begin(reinterpret_cast<const unsigned char *>(text.data())), m_p(m_begin),
          m_end(m_p + text.size())
    {
    }

    bool run()
    {
        skipSpace();
        if (!value(0))
            return false;
        skipSpace();
        return m_p == m_end;
    }

private:
    void skipSpace()
    {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }

    std::uint32_t push(WireTape::Kind kind)
    {
        auto &nodes = m_tape.m_nodes;
        nodes.emplace_back();
        WireTape::Node &n = nodes.back();
        n.u = 0;
        n.size = 0;
        n.kind = kind;
        n.next = std::uint32_t(nodes.size());
        return std::uint32_t(nodes.size() - 1);
    }

    bool literal(const char *word, std::size_t length, WireTape::Kind kind)
    {
        if (std::size_t(m_end - m_p) < length || std::memcmp(m_p, word, length) != 0)
            return false;
        m_p += length;
        push(kind);
        return true;
    }

    bool value(int depth)
    {
        if (m_p == m_end)
            return false;
        switch (*m_p) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string();
        case 't':
            return literal("true", 4, WireTape::True);
        case 'f':
            return literal("false", 5, WireTape::False);
        case 'n':
            return literal("null", 4, WireTape::Null);
        default:
            return number();
        }
    }

    // A bracketed run of entries separated by commas, up to `close`; `entry` reads one.
    template<typename Entry> bool container(int depth, WireTape::Kind kind, unsigned char close, Entry entry)
    {
        if (depth > kWireJsonMaxDepth)
            return false;
        const std::uint32_t at = push(kind);
        ++m_p;
        skipSpace();
        std::uint32_t count = 0;
        if (m_p < m_end && *m_p == close) {
            ++m_p;
        } else {
            for (;;) {
                if (!entry())
                    return false;
                ++count;
                skipSpace();
                if (m_p == m_end)
                    return false;
                if (*m_p == ',') {
                    ++m_p;
                    skipSpace();
                    continue;
                }
                if (*m_p != close)
                    return false;
                ++m_p;
                break;
            }
        }
        auto &n = m_tape.m_nodes[at];
        n.size = count;
        n.next = std::uint32_t(m_tape.m_nodes.size());
        return true;
    }

    bool array(int depth)
    {
        return container(depth, WireTape::Array, ']', [this, depth] { return value(depth); });
    }

    bool object(int depth)
    {
        return container(depth, WireTape::Object, '}', [this, depth] {
            if (m_p == m_end || *m_p != '"' || !string())
                return false;
            skipSpace();
            if (m_p == m_end || *m_p != ':')
                return false;
            ++m_p;
            skipSpace();
            return value(depth);
        });
    }

    bool hex4(const unsigned char *p, std::uint32_t &out) const
    {
        if (m_end - p < 4)
            return false;
        out = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = hexValue(p[k]);
            if (h < 0)
                return false;
            out = out * 16 + std::uint32_t(h);
        }
        return true;
    }

    bool string()
    {
        const unsigned char *start = ++m_p;
        const unsigned char *p = start;
        // The plain run: no escape, no control character, ASCII or well-formed UTF-8.
        for (;;) {
            while (p < m_end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\')
                ++p;
            if (p == m_end || *p < 0x20)
                return false;
            if (*p >= 0x80) {
                const int n = utf8Length(p, m_end);
                if (!n)
                    return false;
                p += n;
                continue;
            }
            break;
        }
        if (*p == '"') {
            const std::uint32_t at = push(WireTape::String);
            auto &node = m_tape.m_nodes[at];
            node.s = reinterpret_cast<const char *>(start);
            node.size = std::uint32_t(p - start);
            m_p = p + 1;
            return true;
        }
        // Escapes: the unescaped text is never longer than the escaped one, so the buffer
        // (sized to the whole text, made at the first escape) never moves.
        if (!m_out) {
            m_tape.m_unescaped.reset(new char[std::size_t(m_end - m_begin) + 1]);
            m_out = m_tape.m_unescaped.get();
        }
        char *const outStart = m_out;
        std::memcpy(m_out, start, std::size_t(p - start));
        char *out = m_out + (p - start);
        for (;;) {
            if (p == m_end)
                return false;
            const unsigned char c = *p;
            if (c == '"')
                break;
            if (c < 0x20)
                return false;
            if (c >= 0x80) {
                const int n = utf8Length(p, m_end);
                if (!n)
                    return false;
                std::memcpy(out, p, std::size_t(n));
                out += n;
                p += n;
                continue;
            }
            if (c != '\\') {
                *out++ = char(c);
                ++p;
                continue;
            }
            if (m_end - p < 2)
                return false;
            const unsigned char e = p[1];
            p += 2;
            switch (e) {
            case '"':
                *out++ = '"';
                break;
            case '\\':
                *out++ = '\\';
                break;
            case '/':
                *out++ = '/';
                break;
            case 'b':
                *out++ = '\b';
                break;
            case 'f':
                *out++ = '\f';
                break;
            case 'n':
                *out++ = '\n';
                break;
            case 'r':
                *out++ = '\r';
                break;
            case 't':
                *out++ = '\t';
                break;
            case 'u': {
                std::uint32_t cp = 0;
                if (!hex4(p, cp))
                    return false;
                p += 4;
                if (cp >= 0xDC00 && cp <= 0xDFFF)
                    return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (m_end - p < 6 || p[0] != '\\' || p[1] != 'u' || !hex4(p + 2, low) || low < 0xDC00
                        || low > 0xDFFF)
                        return false;
                    p += 6;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                out = putUtf8(out, cp);
                break;
            }
            default:
                return false;
            }
        }
        const std::uint32_t at = push(WireTape::String);
        auto &node = m_tape.m_nodes[at];
        node.s = outStart;
        node.size = std::uint32_t(out - outStart);
        m_out = out;
        m_p = p + 1;
        return true;
    }

    bool number()
    {
        const unsigned char *const start = m_p;
        const unsigned char *p = m_p;
        const bool negative = p < m_end && *p == '-';
        if (negative)
            ++p;
        if (p == m_end || *p < '0' || *p > '9')
            return false;
        std::uint64_t magnitude = 0;
        bool overflow = false;
        if (*p == '0') {
            ++p;
        } else {
            while (p < m_end && *p >= '0' && *p <= '9') {
                const unsigned digit = *p - '0';
                if (magnitude > (UINT64_MAX - digit) / 10)
                    overflow = true;
                magnitude = magnitude * 10 + digit;
                ++p;
            }
        }
        bool integral = true;
        if (p < m_end && *p == '.') {
            integral = false;
            ++p;
            if (p == m_end || *p < '0' || *p > '9')
                return false;
            while (p < m_end && *p >= '0' && *p <= '9')
                ++p;
        }
        if (p < m_end && (*p == 'e' || *p == 'E')) {
            integral = false;
            ++p;
            if (p < m_end && (*p == '+' || *p == '-'))
                ++p;
            if (p == m_end || *p < '0' || *p > '9')
                return false;
            while (p < m_end && *p >= '0' && *p <= '9')
                ++p;
        }
        m_p = p;
        if (integral) {
            // Integers outside 64 bits become doubles in the slow way; leave them to it.
            if (overflow)
                return false;
            if (negative) {
                if (magnitude > std::uint64_t(INT64_MAX) + 1)
                    return false;
                const std::uint32_t at = push(WireTape::Signed);
                m_tape.m_nodes[at].i = magnitude == std::uint64_t(INT64_MAX) + 1 ? INT64_MIN : -std::int64_t(magnitude);
                return true;
            }
            const std::uint32_t at = push(WireTape::Unsigned);
            m_tape.m_nodes[at].u = magnitude;
            return true;
        }
        double d = 0;
        const auto [end, ec]
            = std::from_chars(reinterpret_cast<const char *>(start), reinterpret_cast<const char *>(p), d);
        // Overflow and underflow are left to the slow way, which reads them its own way.
        if (ec != std::errc() || end != reinterpret_cast<const char *>(p))
            return false;
        const std::uint32_t at = push(WireTape::Float);
        m_tape.m_nodes[at].d = d;
        return true;
    }

    WireTape &m_tape;
    const unsigned char *const m_begin;
    const unsigned char *m_p;
    const unsigned char *const m_end;
    char *m_out = nullptr;
};

bool WireTape::parse(std::string_view text, std::size_t maxBytes)
{
    m_nodes.clear();
    if (text.size() > maxBytes || text.size() >= UINT32_MAX / 2)
        return false;
    // Most values take a few bytes of text or more.
    m_nodes.reserve(text.size() / 10 + 16);
    m_unescaped.reset();
    WireTapeParser parser(*this, text);
    if (parser.run())
        return true;
    m_nodes.clear();
    return false;
}

bool WireTape::parse(const QByteArray &text, std::size_t maxBytes)
{
    m_text = text;
    return parse(std::string_view(m_text.constData(), size_t(m_text.size())), maxBytes);
}

namespace rec {

const char *WireView::type_name() const
{
    switch (kind()) {
    case WireTape::Null:
        return "null";
    case WireTape::False:
    case WireTape::True:
        return "boolean";
    case WireTape::String:
        return "string";
    case WireTape::Array:
        return "array";
    case WireTape::Object:
        return "object";
    default:
        return "number";
    }
}

WireJson WireView::toWireJson() const
{
    switch (kind()) {
    case WireTape::Null:
        return WireJson();
    case WireTape::False:
        return false;
    case WireTape::True:
        return true;
    case WireTape::Signed:
        return WireJson(std::int64_t(node().i));
    case WireTape::Unsigned:
        return WireJson(std::uint64_t(node().u));
    case WireTape::Float:
        return WireJson(node().d);
    case WireTape::String:
        return WireJson(std::string(string()));
    case WireTape::Array: {
        WireJson out = WireJson::array();
        forEachElement([&](const WireView &e) { out.push_back(e.toWireJson()); });
        return out;
    }
    case WireTape::Object: {
        WireJson out = WireJson::object();
        // operator[] keeps a repeated key at its first place with the last value.
        forEachMember([&](std::string_view key, const WireView &v) { out[std::string(key)] = v.toWireJson(); });
        return out;
    }
    }
    return WireJson();
}

} // namespace rec
