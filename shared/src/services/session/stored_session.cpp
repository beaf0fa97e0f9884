// SPDX-License-Identifier: MIT
#include "stored_session.h"

#include "wire_json.h"

QByteArray StoredSession::toJson() const
{
    if (userId.isEmpty())
        return token.toJson();
    WireJson json = parseWireJson(token.toJson());
    json["user_id"] = userId.toStdString();
    return dumpWireJson(json);
}

StoredSession StoredSession::fromJson(const QByteArray &text)
{
    StoredSession stored{AuthenticationToken::fromJson(text), {}};
    // Read again only for the id: the token's own reader has already refused what is no object.
    const WireJson json = parseWireJson(text);
    const auto it = json.find("user_id");
    if (it != json.end() && it->is_string())
        stored.userId = QString::fromStdString(it->get<std::string>());
    return stored;
}
