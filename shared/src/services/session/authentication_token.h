// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The token pair of the password flow, as the session keeps it and as "UserToken" stores it.
struct AuthenticationToken {
    QString accessToken;
    QString refreshToken;
    QString tokenType;

    bool operator==(const AuthenticationToken &) const = default;

    // {"access_token":…,"refresh_token":…,"token_type":…}, compact, keys in this order.
    QByteArray toJson() const;
    // Needs all three keys with string values; throws std::invalid_argument otherwise.
    static AuthenticationToken fromJson(const QByteArray &text);
};
