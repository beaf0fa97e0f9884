// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/auth/app_view.h"
#include "login_state.h"
#include "model/token.h"
#include "services/session/auth_model.h"

#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AuthService;
class VxServiceClientService;

// The sign-in form's state: what the user typed, the human check's token, the last failure.
// Its view model (`SignInModel`) makes one when its page opens and it goes with the page, so
// every visit starts fresh. None of the account operations throws: a failure ends in the
// result and the state.
class LoginNotifier : public StateStore<LoginState> {
    Q_OBJECT
public:
    // The services behind the account operations, resolved by the composition root.
    struct Dependencies {
        std::shared_ptr<AuthService> auth;
        std::shared_ptr<VxServiceClientService> backend;
        // Sets up the profile of the user who just signed in; logs its own errors.
        std::function<QCoro::Task<>()> loadProfile;
    };

    explicit LoginNotifier(Dependencies dependencies, QObject *parent = nullptr);
    ~LoginNotifier() override;

    bool isLoading() const { return state().isLoading; }
    bool hasValidationToken() const { return !state().validationToken.isEmpty(); }
    // The last session ended because the back end would not renew it.
    bool sessionExpired() const;
    // The auth service whose sessionExpiredChanged tells of a change of sessionExpired(); may be null.
    AuthService *auth() const { return m_deps.auth.get(); }

    // client after a successful sign-in, invalid otherwise.
    QCoro::Task<AppView> login();
    // None when the back end accepted the request, otherwise the message to show.
    QCoro::Task<std::optional<QString>> sendResetEmail(QString email);
    QCoro::Task<std::optional<QString>> resetPasswordWithToken(QString login, QString password, QString token);

    // What the user typed in the fields.
    void usernameTyped(const QString &username);
    void passwordTyped(const QString &password);
    // The human check gave its token; a request to the back end spent it (no token).
    void humanCheckPassed(const QString &token);
    void humanCheckSpent();
    void togglePasswordVisibility();
    void toggleConfirmedPasswordVisibility();

private:
    // The calls behind the three account operations.
    struct Calls {
        std::function<QCoro::Task<AppView>(AuthModel)> login;
        // Sets up the profile state of the signed-in user; logs its own errors.
        std::function<QCoro::Task<>()> initProfile;
        std::function<QCoro::Task<>(ForgotPassword, QString)> forgotPassword;
        std::function<QCoro::Task<>(ResetUserPassword, QString)> resetPassword;
    };

    QCoro::Task<std::optional<QString>> runPasswordRequest(std::function<QCoro::Task<>()> request);
    static Calls callsOf(const Dependencies &dependencies);

    Dependencies m_deps;
    Calls m_calls;
};
