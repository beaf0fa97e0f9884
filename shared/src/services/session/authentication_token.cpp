// SPDX-License-Identifier: MIT
#include "authentication_token.h"

#include "wire_json.h"

#include <stdexcept>

namespace {

// Throws for an absent key and equally for one holding a number, null or another non-string,
// naming the key in the message; an empty string passes.
QString requiredText(const WireJson &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        throw std::invalid_argument(std::string("stored token without a text under ") + key);
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

QByteArray AuthenticationToken::toJson() const
{
    WireJson json = WireJson::object();
    json["access_token"] = accessToken.toStdString();
    json["refresh_token"] = refreshToken.toStdString();
    json["token_type"] = tokenType.toStdString();
    return dumpWireJson(json);
}

AuthenticationToken AuthenticationToken::fromJson(const QByteArray &text)
{
    WireJson json;
    try {
        json = parseWireJson(text);
    } catch (const std::exception &) {
        // Callers need to catch one type only: the parser's own exceptions become
        // std::invalid_argument, like the failures of the later checks.
        throw std::invalid_argument("stored token is not JSON");
    }
    if (!json.is_object())
        throw std::invalid_argument("stored token is not a JSON object");
    // Braced initialisers run left to right, so {} is reported as lacking access_token.
    return AuthenticationToken{requiredText(json, "access_token"), requiredText(json, "refresh_token"),
                               requiredText(json, "token_type")};
}
