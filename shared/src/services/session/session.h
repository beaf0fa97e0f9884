// SPDX-License-Identifier: MIT
#pragma once

#include "authentication_token.h"
#include "session_backend.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

class StorageService;

// The signed-in state: the token pair and the signed-in user. The token lives in three places
// that change together, always in this order: the store ("UserToken"), the session, and the
// facade's bearer token. The stored token is deleted only when the back end refuses it; a back
// end that cannot be reached keeps it, and the next reload tries again.
class Session : public QObject {
    Q_OBJECT
public:
    enum class RefreshOutcome {
        renewed,     // a new pair is stored and in use
        refused,     // the back end refused the refresh token; the session is closed
        unavailable, // no refresh token, the back end could not be asked, or storing failed
    };

    // Without a storage the locator's StorageService is used.
    explicit Session(std::shared_ptr<StorageService> storage = {}, QObject *parent = nullptr);
    ~Session() override;

    // Must be set before any asynchronous operation; not owned.
    void setBackend(SessionBackend *backend) { m_backend = backend; }

    static QString storageKey();

    const std::optional<AuthenticationToken> &token() const { return m_token; }
    const std::optional<CurrentUser> &currentUser() const { return m_currentUser; }
    const QString &sessionKey() const { return m_sessionKey; }
    // Both the access token and the refresh token are non-empty.
    bool isConnected() const;

    // The store holds "UserToken".
    QCoro::Task<bool> persistant();
    // Restores a stored session at start-up.
    QCoro::Task<> start();
    // Begins a session with the token of a sign-in. Throws PlatformFailure when it cannot be
    // stored; the session is then as it was.
    QCoro::Task<> startNew(AuthenticationToken token, QString sessionKey = {});
    QCoro::Task<bool> refresh();
    QCoro::Task<RefreshOutcome> renew();
    // The reloaded user, or none. Only a refusal (401) of the back end signs the user out.
    QCoro::Task<std::optional<CurrentUser>> reloadUser();
    // Ends the session; throws PlatformFailure when the store cannot delete the token.
    QCoro::Task<> close();

private:
    std::shared_ptr<StorageService> storage();
    void notify();

    QCoro::Task<std::optional<AuthenticationToken>> _loadTokenFromStorage();
    QCoro::Task<> _addTokenToStorage(AuthenticationToken token);
    QCoro::Task<> _deleteTokenFromStorage();
    QCoro::Task<> _updateToken(AuthenticationToken token);
    QCoro::Task<> _deleteToken();

    std::shared_ptr<StorageService> m_storage;
    SessionBackend *m_backend = nullptr;
    std::optional<AuthenticationToken> m_token;
    std::optional<CurrentUser> m_currentUser;
    // The access token last given to the facade; none before the first.
    std::optional<QString> m_bearer;
    // What the store holds under "UserToken" as far as this session wrote or read it.
    std::optional<QByteArray> m_stored;
    QString m_sessionKey;
};
