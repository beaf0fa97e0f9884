// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/auth/app_view.h"
#include "login_state.h"
#include "model/token.h"
#include "services/session/auth_model.h"

#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AuthService;
class VxServiceClientService;

// The sign-in form's state holder, shared by the sign-in and the two password pages. A page
// creates one when it opens and drops it when it goes, so every visit starts fresh. None of
// the account operations throws: a failure ends in the result and the state.
class LoginNotifier : public StateStore<LoginState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool obscurePassword READ obscurePassword NOTIFY stateChanged)
    Q_PROPERTY(bool obscureConfirmPasswor READ obscureConfirmPasswor NOTIFY stateChanged)
    Q_PROPERTY(QString username READ username WRITE usernameTyped NOTIFY stateChanged)
    Q_PROPERTY(QString password READ password WRITE passwordTyped NOTIFY stateChanged)
    Q_PROPERTY(bool hasValidationToken READ hasValidationToken NOTIFY stateChanged)
    // null, or false after a failed sign-in.
    Q_PROPERTY(QVariant loginSuccess READ loginSuccess NOTIFY stateChanged)
    // null, or the refused status code as text ("401"), or "".
    Q_PROPERTY(QVariant loginError READ loginError NOTIFY stateChanged)
    // The last session ended because the back end would not renew it: the form says so.
    Q_PROPERTY(bool sessionExpired READ sessionExpired NOTIFY sessionExpiredChanged)
public:
    // The services behind the account operations, resolved by the composition root.
    struct Dependencies {
        std::shared_ptr<AuthService> auth;
        std::shared_ptr<VxServiceClientService> backend;
    };
    // Where the forms that QML makes take their dependencies from: set by the composition root.
    static void setDependencySource(std::function<Dependencies()> source);

    // A form of QML: its dependencies from the root's source.
    explicit LoginNotifier(QObject *parent = nullptr);
    LoginNotifier(Dependencies dependencies, QObject *parent = nullptr);
    ~LoginNotifier() override;

    bool isLoading() const { return state().isLoading; }
    bool obscurePassword() const { return state().obscurePassword; }
    bool obscureConfirmPasswor() const { return state().obscureConfirmPasswor; }
    QString username() const { return state().username; }
    QString password() const { return state().password; }
    bool hasValidationToken() const { return !state().validationToken.isEmpty(); }
    QVariant loginSuccess() const;
    QVariant loginError() const;
    bool sessionExpired() const;

    // client after a successful sign-in, invalid otherwise.
    QCoro::Task<AppView> login();
    // None when the back end accepted the request, otherwise the message to show.
    QCoro::Task<std::optional<QString>> sendResetEmail(QString email);
    QCoro::Task<std::optional<QString>> resetPasswordWithToken(QString login, QString password, QString token);

    // What the user typed in the fields.
    Q_INVOKABLE void usernameTyped(const QString &username);
    Q_INVOKABLE void passwordTyped(const QString &password);
    // The human check gave its token; a request to the back end spent it (no token).
    Q_INVOKABLE void humanCheckPassed(const QString &token);
    Q_INVOKABLE void humanCheckSpent();
    Q_INVOKABLE void togglePasswordVisibility();
    Q_INVOKABLE void toggleConfirmedPasswordVisibility();

    // For QML: run the operations above and report through the signals below.
    Q_INVOKABLE void startLogin();
    Q_INVOKABLE void startSendResetEmail(const QString &email);
    Q_INVOKABLE void startResetPasswordWithToken(const QString &login, const QString &password, const QString &token);

    // The title of the failure dialog after a failed sign-in: the desktop form tells a refused
    // sign-in ("username_taken") from any other failure; the mobile form does not.
    Q_INVOKABLE QString loginFailureTitle(bool desktop) const;

signals:
    void sessionExpiredChanged();
    void loginFinished(bool signedIn);
    // `message` is null on success.
    void resetEmailFinished(const QVariant &message);
    void resetPasswordFinished(const QVariant &message);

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
    std::vector<QCoro::Task<>> m_running;
};
