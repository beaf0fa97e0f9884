// SPDX-License-Identifier: MIT
#pragma once

#include "authentication_token.h"

#include <QByteArray>
#include <QString>

// What "UserToken" holds: the token pair and, once the back end named the user, that user's id,
// so that the next start can open the user's stores while the user is still being loaded.
struct StoredSession {
    AuthenticationToken token;
    QString userId; // empty: not known yet, or a file written before the id was kept

    bool operator==(const StoredSession &) const = default;

    // The token's JSON form with "user_id" after its three keys when the id is known; without
    // it, exactly the token's form.
    QByteArray toJson() const;
    // The token as AuthenticationToken::fromJson reads it (throws the same way); "user_id" is
    // taken when it is a text, and ignored otherwise.
    static StoredSession fromJson(const QByteArray &text);
};
