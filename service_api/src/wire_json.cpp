// SPDX-License-Identifier: MIT
#include "wire_json.h"

WireJson parseWireJson(std::string_view bytes)
{
    return WireJson::parse(bytes.begin(), bytes.end());
}

WireJson parseWireJson(const QByteArray &bytes)
{
    return parseWireJson(std::string_view(bytes.constData(), size_t(bytes.size())));
}

QByteArray dumpWireJson(const WireJson &value)
{
    const std::string text = value.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}
