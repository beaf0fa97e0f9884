// SPDX-License-Identifier: MIT
#pragma once

#include "app_view.h"
#include "core/services/auth/auth_state_source.h"
#include "services/http/bs_auth_service.h"
#include "services/session/auth_model.h"
#include "services/session/session.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BearerToken;
class IdentityClientService;
class QJSEngine;
class QQmlEngine;
class StorageService;
class VxServiceClientService;

// The one observable over the session: the router, the scope follower and PendingUser listen
// to authStateChanged, which is emitted on every change of the session. Registered once under
// AuthService, BSAuthService and AuthStateSource.
class AuthService : public AuthStateSource, public BSAuthService, private SessionBackend {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool connected READ isConnected NOTIFY authStateChanged)
    Q_PROPERTY(qint64 coins READ coins NOTIFY authStateChanged)
    Q_PROPERTY(QString photoId READ photoId NOTIFY authStateChanged)
    // The last session ended because the back end refused to renew it (not by a logout); the
    // sign-in page says so until the next sign-in.
    Q_PROPERTY(bool sessionExpired READ sessionExpired NOTIFY sessionExpiredChanged)
public:
    // The facade and the identity service are taken from the locator when first needed
    // (VxServiceClientService and IdentityClientService); without a storage, the locator's.
    // `bearer` is the token every secured request reads; this service alone sets it.
    // No default constructor: QML must take the locator's instance through create().
    AuthService(std::shared_ptr<StorageService> storage, std::shared_ptr<BearerToken> bearer,
                QObject *parent = nullptr);
    ~AuthService() override;

    static AuthService *create(QQmlEngine *, QJSEngine *);

    Session &session() { return *m_session; }
    const Session &session() const { return *m_session; }

    QString accessToken() const override;
    std::optional<CurrentUser> currentUser() const;
    // Whose session this is, also while the user is still being loaded after a start: the stores
    // of that user may open before the user is known; empty signed out.
    QString sessionUserId() const { return m_session->userId(); }
    // Why the signed-in user could not be loaded yet (the back end could not be asked); none
    // once it answered or while no one is signed in.
    std::optional<FailureStatus> userLoadFailure() const { return m_session->userFailure(); }
    bool isConnected() const override;
    // Free and paid coins of the current user; 0 without one.
    qint64 coins() const;
    QString photoId() const;
    bool sessionExpired() const { return m_sessionExpired; }

    // Start-up: the stored token, then the current user.
    QCoro::Task<> initializeUser();
    // Signs in. Succeeds only when the session then holds both tokens and the current user;
    // otherwise the session is closed again and the error reaches the caller.
    QCoro::Task<AppView> login(AuthModel model);
    QCoro::Task<std::optional<CurrentUser>> reloadCurrentUser();
    QCoro::Task<bool> refreshSession() override;
    // Tells a refusal (the session is then closed) from a back end that could not be asked.
    QCoro::Task<RefreshResult> renewSession() override;
    quint64 sessionEpoch() const override { return m_session->epoch(); }
    // Always ends the local session (listeners notified) and deletes the stored token; a store
    // that cannot delete is reported by a PlatformFailure after that. The device unregistration
    // is started first but never waited for, so the refresh hook that may call this never waits
    // on a request of its own client.
    QCoro::Task<> closeSession() override;

    void notifyListeners() override;

    // The supported locale of a preferred language ("ar" gives "ar_SA"); none for a language
    // without one (am, dz, none, unknown).
    static std::optional<QString> localeForPreferredLanguage(const PreferedLanguageItem &language);

signals:
    void sessionExpiredChanged();

private:
    void setSessionExpired(bool expired);
    void updateOAuthToken(const QString &accessToken) override;
    QCoro::Task<std::optional<CurrentUser>> fetchCurrentUser() override;
    QCoro::Task<std::optional<AuthenticationToken>> refreshToken(RefreshModel model) override;

    std::shared_ptr<VxServiceClientService> facade() const;
    std::shared_ptr<IdentityClientService> identity() const;
    QCoro::Task<> unregisterQuietly(std::shared_ptr<VxServiceClientService> facade);
    QCoro::Task<> switchLanguage();

    std::shared_ptr<BearerToken> m_bearer;
    std::unique_ptr<Session> m_session;
    std::vector<QCoro::Task<>> m_background;
    bool m_sessionExpired = false;
    // The user's reload after an outage holds a wait on the pages' recovery clock.
    bool m_holdsRecovery = false;
};
