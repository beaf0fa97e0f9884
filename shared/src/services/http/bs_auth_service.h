// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// What the HTTP layer needs of the authentication service; registered in the Locator
// as BSAuthService before any client with the refresh hook is built.
class BSAuthService {
public:
    virtual ~BSAuthService() = default;

    // The signed-in access token, or the empty text.
    virtual QString accessToken() const = 0;
    // True when the tokens were refreshed. Must not send through a client that carries
    // the refresh hook (the hook waits for it).
    virtual QCoro::Task<bool> refreshSession() = 0;
    // Ends the session. Must not send through a client that carries the refresh hook either.
    virtual QCoro::Task<> closeSession() = 0;

    // "Bearer " and the access token ("Bearer " alone when signed out).
    QString authorisation() const { return QStringLiteral("Bearer ") + accessToken(); }
};
