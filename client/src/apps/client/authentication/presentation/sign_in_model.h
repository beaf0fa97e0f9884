// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/authentication/application/login_notifier.h"
#include "core/router/route_page.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

// The sign-in and password pages' view model. Unlike the other pages' stores, the form's store
// belongs to no user's scope: nobody is signed in while it is filled, and the sign-in it sends
// replaces the scope before it ends. So the model makes its own store when its page makes it,
// from what the composition root resolved, and the store goes with the page: every visit
// starts fresh. The typed user name is kept by the route page too, so that the form built
// again by a change of language shows it; the password is not kept there.
class SignInModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool obscurePassword READ obscurePassword NOTIFY changed)
    Q_PROPERTY(bool obscureConfirmPasswor READ obscureConfirmPasswor NOTIFY changed)
    Q_PROPERTY(QString username READ username WRITE usernameTyped NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE passwordTyped NOTIFY changed)
    Q_PROPERTY(bool hasValidationToken READ hasValidationToken NOTIFY changed)
    // The last session ended because the back end would not renew it: the form says so.
    Q_PROPERTY(bool sessionExpired READ sessionExpired NOTIFY sessionExpiredChanged)
    // The sign-in route's page; null for the password pages, whose forms keep nothing.
    Q_PROPERTY(RoutePage *routePage READ routePage WRITE setRoutePage NOTIFY routePageChanged)
public:
    // Where the models that QML makes take their store's dependencies from: set by the
    // composition root.
    static void setStoreDependencies(std::function<LoginNotifier::Dependencies()> source);
    // What the root's source resolves now; nothing set: no services.
    static LoginNotifier::Dependencies storeDependencies();

    explicit SignInModel(QObject *parent = nullptr);
    SignInModel(LoginNotifier::Dependencies dependencies, QObject *parent = nullptr);
    ~SignInModel() override;

    LoginNotifier *store() const { return m_store; }

    bool isLoading() const { return m_store->state().isLoading; }
    bool obscurePassword() const { return m_store->state().obscurePassword; }
    bool obscureConfirmPasswor() const { return m_store->state().obscureConfirmPasswor; }
    QString username() const { return m_store->state().username; }
    QString password() const { return m_store->state().password; }
    bool hasValidationToken() const { return m_store->hasValidationToken(); }
    bool sessionExpired() const { return m_store->sessionExpired(); }
    RoutePage *routePage() const { return m_page.data(); }
    // Takes the user name the page kept, if any.
    void setRoutePage(RoutePage *page);

    Q_INVOKABLE void usernameTyped(const QString &username);
    Q_INVOKABLE void passwordTyped(const QString &password);
    Q_INVOKABLE void humanCheckPassed(const QString &token);
    Q_INVOKABLE void humanCheckSpent();
    Q_INVOKABLE void togglePasswordVisibility();
    Q_INVOKABLE void toggleConfirmedPasswordVisibility();

    // Run the store's operations and report through the signals below.
    Q_INVOKABLE void startLogin();
    Q_INVOKABLE void startSendResetEmail(const QString &email);
    Q_INVOKABLE void startResetPasswordWithToken(const QString &login, const QString &password, const QString &token);

    // The title of the failure dialog after a failed sign-in: the desktop form tells a refused
    // sign-in ("username_taken") from any other failure; the mobile form does not.
    Q_INVOKABLE QString loginFailureTitle(bool desktop) const;

signals:
    void changed();
    void sessionExpiredChanged();
    void routePageChanged();
    void loginFinished(bool signedIn);
    // `message` is null on success.
    void resetEmailFinished(const QVariant &message);
    void resetPasswordFinished(const QVariant &message);

private:
    void keep(QCoro::Task<> task);

    LoginNotifier *m_store;
    QPointer<RoutePage> m_page;
    std::vector<QCoro::Task<>> m_running;
};
