// SPDX-License-Identifier: MIT
#include "sign_in_model.h"

#include "core/services/auth/auth_service.h"

#include <QPointer>

namespace {

// Passes the form's edits to a store owned by the model and relays the store's changes to QML as
// signals. The dependencies are resolved once, while the model is constructed, so the source has
// to be set before QML makes the first model. Each start method runs a store operation as a
// coroutine, holds its task in m_running and reports the result through a signal.
const QString keptUsernameKey = QStringLiteral("signIn.username");

// Set once by the composition root; read by every model that QML makes.
std::function<LoginNotifier::Dependencies()> &signInStoreSource()
{
    // A function-local static is built on first use, so the source can be set whatever the order
    // in which other statics are initialised.
    static std::function<LoginNotifier::Dependencies()> source;
    return source;
}

} // namespace

void SignInModel::setStoreDependencies(std::function<LoginNotifier::Dependencies()> source)
{
    signInStoreSource() = std::move(source);
}

LoginNotifier::Dependencies SignInModel::storeDependencies()
{
    return signInStoreSource() ? signInStoreSource()() : LoginNotifier::Dependencies{};
}

SignInModel::SignInModel(QObject *parent) : SignInModel(storeDependencies(), parent) {}

SignInModel::SignInModel(LoginNotifier::Dependencies dependencies, QObject *parent)
    : QObject(parent), m_store(new LoginNotifier(std::move(dependencies), this))
{
    connect(m_store, &StateStoreBase::stateChanged, this, &SignInModel::changed);
    // Without an auth service there is nothing to listen to, and sessionExpiredChanged is never
    // emitted.
    if (AuthService *auth = m_store->auth())
        connect(auth, &AuthService::sessionExpiredChanged, this, &SignInModel::sessionExpiredChanged);
}

SignInModel::~SignInModel() = default;

void SignInModel::setRoutePage(RoutePage *page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit routePageChanged();
    // The name goes straight to the store, not through the model's usernameTyped(), which would
    // write it back to the page. A null page or one with nothing kept leaves the store's name as
    // it is.
    if (const QVariant kept = page ? page->kept(keptUsernameKey) : QVariant(); kept.isValid())
        m_store->usernameTyped(kept.toString());
}

void SignInModel::usernameTyped(const QString &username)
{
    if (m_page)
        m_page->keep(keptUsernameKey, username);
    m_store->usernameTyped(username);
}

void SignInModel::passwordTyped(const QString &password)
{
    m_store->passwordTyped(password);
}

void SignInModel::humanCheckPassed(const QString &token)
{
    m_store->humanCheckPassed(token);
}

void SignInModel::humanCheckSpent()
{
    m_store->humanCheckSpent();
}

void SignInModel::togglePasswordVisibility()
{
    m_store->togglePasswordVisibility();
}

void SignInModel::toggleConfirmedPasswordVisibility()
{
    m_store->toggleConfirmedPasswordVisibility();
}

void SignInModel::keep(QCoro::Task<> task)
{
    // Finished tasks are removed only here, so the last ones stay in the vector until another
    // operation starts.
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    m_running.push_back(std::move(task));
}

void SignInModel::startLogin()
{
    // The lambda captures nothing: it is gone once the call returns, while its parameters live on
    // in the coroutine's frame. The model may be destroyed during the wait, hence the check of
    // self before the signal.
    keep([](QPointer<SignInModel> self, QPointer<LoginNotifier> store) -> QCoro::Task<> {
        const AppView view = co_await store->login();
        if (self)
            emit self->loginFinished(view == AppView::client);
    }(this, m_store));
}

void SignInModel::startSendResetEmail(const QString &email)
{
    // The e-mail is taken by value, since the caller's reference may not outlive the wait.
    keep([](QPointer<SignInModel> self, QPointer<LoginNotifier> store, QString email) -> QCoro::Task<> {
        const std::optional<QString> message = co_await store->sendResetEmail(email);
        if (self)
            emit self->resetEmailFinished(message ? QVariant(*message) : QVariant());
    }(this, m_store, email));
}

void SignInModel::startResetPasswordWithToken(const QString &login, const QString &password, const QString &token)
{
    keep([](QPointer<SignInModel> self, QPointer<LoginNotifier> store, QString login, QString password,
            QString token) -> QCoro::Task<> {
        const std::optional<QString> message = co_await store->resetPasswordWithToken(login, password, token);
        if (self)
            emit self->resetPasswordFinished(message ? QVariant(*message) : QVariant());
    }(this, m_store, login, password, token));
}

QString SignInModel::loginFailureTitle(bool desktop) const
{
    // A 401 gives "username_taken" on the desktop form only. A 500, or no status because no answer
    // came, compares unequal to 401 and gives the general title.
    if (desktop && m_store->state().loginErrorStatus == 401)
        return QStringLiteral("username_taken");
    return QStringLiteral("authentication_error");
}
