// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// What the HTTP layer needs of the authentication service; registered in the Locator
// as BSAuthService before any client with the refresh hook is built.
class BSAuthService {
public:
    enum class RefreshResult {
        renewed, // a new token pair is in use
        refused, // the back end refused the refresh token
        unavailable, // the back end could not be asked (no answer, time-out, 5xx): keep the session
        superseded, // the session ended or changed while the refresh ran: neither retry nor close
    };

    virtual ~BSAuthService() = default;

    // The signed-in access token, or the empty text.
    virtual QString accessToken() const = 0;
    // True when the tokens were refreshed. Must not send through a client that carries
    // the refresh hook (the hook waits for it).
    virtual QCoro::Task<bool> refreshSession() = 0;
    // The refresh with its reason; the refresh hook uses this one. Without an override a
    // failed refresh counts as refused.
    virtual QCoro::Task<RefreshResult> renewSession()
    {
        const bool renewed = co_await refreshSession();
        co_return renewed ? RefreshResult::renewed : RefreshResult::refused;
    }
    // Ends the session. Must not send through a client that carries the refresh hook either.
    virtual QCoro::Task<> closeSession() = 0;
    // Changes whenever a session starts or ends (not on a refresh): a request sent under
    // one session is never retried under another's token.
    virtual quint64 sessionEpoch() const { return 0; }

    // "Bearer " and the access token ("Bearer " alone when signed out).
    QString authorisation() const { return QStringLiteral("Bearer ") + accessToken(); }
};
