// SPDX-License-Identifier: MIT
#pragma once

#include "authentication_token.h"
#include "services/failures/failure_status.h"
#include "services/storage/storage_service.h"
#include "session_backend.h"
#include "stored_session.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

// The signed-in state: the token pair and the signed-in user. The token lives in three places
// that change together, always in this order: the store ("UserToken"), the session, and the
// facade's bearer token; at sign-out the session and the bearer are cleared first, so that a store
// that cannot delete never keeps the user signed in. The stored token is deleted only when the
// back end refuses it; a back end that cannot be reached keeps it, and the user is reloaded
// again with a growing delay (5 s to 5 min) until it answers or the session ends.
class Session : public QObject {
    Q_OBJECT
public:
    enum class RefreshOutcome {
        renewed, // a new pair is stored and in use
        refused, // the back end refused the refresh token; the session is closed
        unavailable, // no refresh token, the back end could not be asked, or storing failed
        superseded, // the session ended or changed while the refresh ran; its answer was dropped
    };

    // Without a storage the locator's StorageService is used.
    explicit Session(std::shared_ptr<StorageService> storage = {}, QObject *parent = nullptr);
    ~Session() override;

    // Must be set before any asynchronous operation; not owned.
    void setBackend(SessionBackend *backend) { m_backend = backend; }

    static QString storageKey();

    const std::optional<AuthenticationToken> &token() const { return m_token; }
    const std::optional<CurrentUser> &currentUser() const { return m_currentUser; }
    // Whose session this is: the loaded user's id, or before the user is loaded, the id kept with
    // the stored session; empty signed out or when neither is known.
    QString userId() const;
    // Why the last load of the user did not answer (the back end could not be asked); none once
    // a load answered, and outside a session.
    const std::optional<FailureStatus> &userFailure() const { return m_userFailure; }
    const QString &sessionKey() const { return m_sessionKey; }
    // What the end of a session could not keep on the disk.
    enum class SignOutLoss {
        otherValues, // the stored session is gone, but other stored values could not be kept
        storedSession, // the stored session stays: the next start signs the user in again
    };
    Q_ENUM(SignOutLoss)

    // Changes whenever a session starts or ends, never on a refresh.
    quint64 epoch() const { return m_epoch; }
    // Both the access token and the refresh token are non-empty.
    bool isConnected() const;

    // The store holds "UserToken".
    QCoro::Task<bool> persistant();
    // Restores a stored session at start-up. A stored session that names its user ends once the
    // token is in use (the user is then loaded behind it); one that does not waits for the user.
    QCoro::Task<> start();
    // Begins a session with the token of a sign-in. Throws PlatformFailure when it cannot be
    // stored; the session is then as it was.
    QCoro::Task<> startNew(AuthenticationToken token, QString sessionKey = {});
    QCoro::Task<bool> refresh();
    QCoro::Task<RefreshOutcome> renew();
    // The reloaded user, or none. Only a refusal (401) of the back end signs the user out. An
    // answer that arrives after the session ended or changed (sign-out, another sign-in, a new
    // token pair) is dropped and changes nothing.
    QCoro::Task<std::optional<CurrentUser>> reloadUser();
    // Ends the session: the session and the bearer are cleared and the listeners notified
    // whatever happens; then throws PlatformFailure when the store could not delete the token
    // (tried twice).
    QCoro::Task<> close();

    // The reload after an unreachable back end: first wait and the longest one.
    void setReloadBackoff(std::chrono::milliseconds first, std::chrono::milliseconds longest);
    bool reloadRetryPending() const { return m_reloadTimer.isActive(); }
    // The reload waiting for its back-off runs now (the back end answered another request);
    // nothing when none waits.
    void reloadNow();
    std::chrono::milliseconds nextReloadDelay() const { return m_reloadDelay; }
    // The wait after `current`: doubled, at most `longest`.
    static std::chrono::milliseconds grownDelay(std::chrono::milliseconds current, std::chrono::milliseconds longest);

signals:
    // reloadRetryPending() changed.
    void reloadPendingChanged();
    // After the stored session was deleted at a cost, or could not be deleted.
    void signOutNotKept(Session::SignOutLoss loss);
    // A session ended, however (a sign-out, a refused refresh or reload, a stored session refused
    // at start, another sign-in over it): the id of the user it had, taken before the session's
    // user is cleared; the empty text when the session never learnt it. Once per session, after
    // the session and the bearer are cleared and before the store is written.
    void ended(const QString &userId);

private:
    // What a wait in the session must find unchanged for its answer to still count.
    struct Stamp {
        quint64 epoch = 0;
        QString refreshToken;
    };
    Stamp stamp() const;
    bool stillCurrent(const Stamp &stamp) const;

    std::shared_ptr<StorageService> storage();
    void notify();
    void scheduleReload();
    void stopReloadRetry();
    void runReload();

    // The user of a restored session: on a failure the stored token is deleted.
    QCoro::Task<> loadStartUser();
    // The store keeps `id` with the token from now on; a failure is only logged.
    QCoro::Task<> keepUserId(QString id);

    QCoro::Task<std::optional<StoredSession>> _loadTokenFromStorage();
    QCoro::Task<> _addTokenToStorage(AuthenticationToken token);
    // Erases "UserToken" even from a store that cannot otherwise be written.
    QCoro::Task<StorageService::Erasure> _deleteTokenFromStorage();
    // With `expected`, a session that changed during the store write is not overwritten: the
    // store is put back to the current session's token and Superseded is thrown.
    QCoro::Task<> _updateToken(AuthenticationToken token, std::optional<Stamp> expected = std::nullopt);
    QCoro::Task<> _deleteToken();
    // Writes the store again from the session as it is now (after a dropped write).
    QCoro::Task<> restoreStoreToCurrent();

    std::shared_ptr<StorageService> m_storage;
    SessionBackend *m_backend = nullptr;
    std::optional<AuthenticationToken> m_token;
    std::optional<CurrentUser> m_currentUser;
    // The user the open session is of, kept with the token in the store: it stays when the
    // current user is cleared on the way out, so that the end can say who left.
    QString m_userId;
    std::optional<FailureStatus> m_userFailure;
    // The access token last given to the facade; none before the first.
    std::optional<QString> m_bearer;
    // What the store holds under "UserToken" as far as this session wrote or read it.
    std::optional<QByteArray> m_stored;
    QString m_sessionKey;
    quint64 m_epoch = 0;
    std::chrono::milliseconds m_firstReloadDelay{5000};
    std::chrono::milliseconds m_longestReloadDelay{300000};
    std::chrono::milliseconds m_reloadDelay{5000};
    QTimer m_reloadTimer;
    std::vector<QCoro::Task<>> m_reloads;
};
