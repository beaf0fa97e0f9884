// SPDX-License-Identifier: MIT
#include "wire_json.h"

namespace {

// The standard tree builder with a depth count; the parser itself keeps its own stack, so only
// the tree (and what later walks it) needs the bound.
class BoundedTreeBuilder : public nlohmann::detail::json_sax_dom_parser<WireJson> {
    using Base = nlohmann::detail::json_sax_dom_parser<WireJson>;

public:
    explicit BoundedTreeBuilder(WireJson &result) : Base(result, true) {}

    bool start_object(std::size_t elements)
    {
        enter();
        return Base::start_object(elements);
    }
    bool end_object()
    {
        --m_depth;
        return Base::end_object();
    }
    bool start_array(std::size_t elements)
    {
        enter();
        return Base::start_array(elements);
    }
    bool end_array()
    {
        --m_depth;
        return Base::end_array();
    }

private:
    void enter()
    {
        if (++m_depth > kWireJsonMaxDepth)
            throw WireJsonLimitError("JSON nested too deeply");
    }

    int m_depth = 0;
};

} // namespace

WireJson parseWireJson(std::string_view bytes, std::size_t maxBytes)
{
    if (bytes.size() > maxBytes)
        throw WireJsonLimitError("JSON text too large");
    WireJson result;
    BoundedTreeBuilder builder(result);
    WireJson::sax_parse(bytes.begin(), bytes.end(), &builder);
    return result;
}

WireJson parseWireJson(const QByteArray &bytes, std::size_t maxBytes)
{
    return parseWireJson(std::string_view(bytes.constData(), size_t(bytes.size())), maxBytes);
}

QByteArray dumpWireJson(const WireJson &value)
{
    const std::string text = value.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}
