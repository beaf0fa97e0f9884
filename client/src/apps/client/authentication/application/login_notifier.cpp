// SPDX-License-Identifier: MIT
#include "login_notifier.h"

#include "helpers/exception_text.h"

#include "core/services/auth/auth_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/failures/failure_mapping.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

#include <QPointer>

namespace {

// Runs the sign-in form's account calls and turns their outcome into state or a returned message.
// The constructor wraps the services into m_calls once; login() and the two password operations
// copy the call and the values it sends before they wait. A QPointer taken at the start tells
// after the wait whether the notifier still lives, and the state is touched only if it does. What
// a call throws, a missing service included, is caught in login() or runPasswordRequest(). The
// profile load is not awaited, so its exceptions end here.
QCoro::Task<> loadProfileInBackground(QCoro::Task<> load)
{
    try {
        co_await std::move(load);
    } catch (...) {
    }
}

// A password request's call, with what it sends as parameters.
template<typename Call, typename Body> QCoro::Task<> sendLoginPasswordCall(Call call, Body body, QString token)
{
    // An empty call throws inside the coroutine, so the error surfaces where the task is awaited
    // and runPasswordRequest() turns it into a message.
    if (!call)
        throw std::logic_error("no password service");
    QCoro::Task<> sending = call(body, token);
    co_await std::move(sending);
}

// Takes the shared pointer by value: the coroutine's frame then keeps the service alive through
// the wait, even if the notifier is deleted meanwhile.
QCoro::Task<AppView> signInThrough(std::shared_ptr<AuthService> auth, AuthModel model)
{
    if (!auth)
        throw std::logic_error("no sign-in service");
    QCoro::Task<AppView> signingIn = auth->login(std::move(model));
    const AppView view = co_await std::move(signingIn);
    co_return view;
}

QCoro::Task<> askPasswordReset(std::shared_ptr<VxServiceClientService> backend, ForgotPassword body, QString captcha)
{
    if (!backend)
        throw std::logic_error("no password service");
    QCoro::Task<StandardMessage> asking
        = backend->forgetPasword(std::move(body), std::optional<QString>(std::move(captcha)));
    co_await std::move(asking);
}

QCoro::Task<> sendPasswordReset(std::shared_ptr<VxServiceClientService> backend, ResetUserPassword body,
                                QString captcha)
{
    if (!backend)
        throw std::logic_error("no password service");
    QCoro::Task<StandardMessage> resetting
        = backend->resetPassword(std::move(body), std::optional<QString>(std::move(captcha)));
    co_await std::move(resetting);
}

} // namespace

// The lambdas capture the services and not the notifier, so a copied call can finish after the
// notifier is gone. They are no coroutines themselves: they pass their captures on by value, and
// the running task does not need the lambda object. A null service is accepted here and fails only
// when its call is made.
LoginNotifier::Calls LoginNotifier::callsOf(const Dependencies &dependencies)
{
    Calls calls;
    const std::shared_ptr<AuthService> auth = dependencies.auth;
    const std::shared_ptr<VxServiceClientService> backend = dependencies.backend;
    calls.login = [auth](AuthModel model) { return signInThrough(auth, std::move(model)); };
    // May be empty; login() checks it before the call.
    calls.initProfile = dependencies.loadProfile;
    calls.forgotPassword = [backend](ForgotPassword body, QString captcha) {
        return askPasswordReset(backend, std::move(body), std::move(captcha));
    };
    calls.resetPassword = [backend](ResetUserPassword body, QString captcha) {
        return sendPasswordReset(backend, std::move(body), std::move(captcha));
    };
    return calls;
}

// callsOf() reads m_deps, so m_deps has to stay declared before m_calls in the class.
LoginNotifier::LoginNotifier(Dependencies dependencies, QObject *parent)
    : StateStore<LoginState>(parent), m_deps(std::move(dependencies)), m_calls(callsOf(m_deps))
{
}

bool LoginNotifier::sessionExpired() const
{
    return m_deps.auth && m_deps.auth->sessionExpired();
}

LoginNotifier::~LoginNotifier() = default;

void LoginNotifier::usernameTyped(const QString &username)
{
    update([&](LoginState &s) { s.username = username; });
}

void LoginNotifier::passwordTyped(const QString &password)
{
    update([&](LoginState &s) { s.password = password; });
}

void LoginNotifier::humanCheckPassed(const QString &token)
{
    update([&](LoginState &s) { s.validationToken = token; });
}

void LoginNotifier::humanCheckSpent()
{
    // An empty token is what makes hasValidationToken() false.
    update([](LoginState &s) { s.validationToken.clear(); });
}

void LoginNotifier::togglePasswordVisibility()
{
    update([](LoginState &s) { s.obscurePassword = !s.obscurePassword; });
}

void LoginNotifier::toggleConfirmedPasswordVisibility()
{
    update([](LoginState &s) { s.obscureConfirmPasswor = !s.obscureConfirmPasswor; });
}

QCoro::Task<AppView> LoginNotifier::login()
{
    QPointer<LoginNotifier> self(this);
    update([](LoginState &s) {
        s.isLoading = true;
        // The last failure is cleared first, so a retry does not run with the old error still in
        // the state.
        s.loginSuccess.reset();
        s.loginError.reset();
        s.loginErrorStatus.reset();
    });
    // A snapshot: what is typed during the wait does not change the request under way.
    const AuthModel model{state().username, state().password, state().validationToken};
    const Calls calls = m_calls;

    std::exception_ptr error;
    AppView view = AppView::invalid;
    try {
        view = co_await calls.login(model);
        // If the page went away during the wait, the result is invalid even after a successful
        // sign-in, and the profile load is not started.
        if (!self)
            co_return AppView::invalid;
        // The profile loads on its own: the sign-in page may be rebuilt (a language switch)
        // before it ends, and the sign-in must still lead on.
        if (calls.initProfile)
            loadProfileInBackground(calls.initProfile());
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) {
        if (!self)
            co_return AppView::invalid;
        // loginSuccess stays empty on success; the caller learns of it from the returned view
        // alone.
        update([](LoginState &s) { s.isLoading = false; });
        co_return view;
    }

    tasklora::Logger::error(QStringLiteral("Login error: ") + exceptionText(error));
    const std::optional<int> status = FailureMapping::statusOf(error);
    if (!self)
        co_return AppView::invalid;
    update([&](LoginState &s) {
        s.isLoading = false;
        // The token is dropped with the failed attempt, so the next one needs a new pass of the
        // human check.
        s.validationToken.clear();
        s.loginSuccess = false;
        // A failure with status 401 stores "401"; one without a status stores an empty string,
        // which still differs from no error at all.
        s.loginError = status ? QString::number(*status) : QString();
        s.loginErrorStatus = status;
    });
    co_return AppView::invalid;
}

// The request is taken by value so that the function and its captures live in this coroutine's
// frame until the call has ended.
QCoro::Task<std::optional<QString>> LoginNotifier::runPasswordRequest(std::function<QCoro::Task<>()> request)
{
    QPointer<LoginNotifier> self(this);
    update([](LoginState &s) { s.isLoading = true; });
    std::optional<QString> message;
    try {
        co_await request();
    } catch (...) {
        // Never an empty result for a failure: a failure without text gets the default one.
        message = failureTextOf(std::current_exception());
    }
    // The outcome is still returned when the notifier is gone; only the state update is skipped.
    if (!self)
        co_return message;
    update([](LoginState &s) { s.isLoading = false; });
    co_return message;
}

QCoro::Task<std::optional<QString>> LoginNotifier::sendResetEmail(QString email)
{
    const ForgotPassword body([&](ForgotPasswordBuilder &b) { b.setEmail(email); });
    const QString token = state().validationToken;
    const auto call = m_calls.forgotPassword;
    // The task is made before the wait: GCC 12 mishandles temporaries inside a co_await operand.
    QCoro::Task<std::optional<QString>> request
        = runPasswordRequest([call, body, token] { return sendLoginPasswordCall(call, body, token); });
    std::optional<QString> message = co_await std::move(request);
    co_return message;
}

QCoro::Task<std::optional<QString>> LoginNotifier::resetPasswordWithToken(QString login, QString password,
                                                                          QString token)
{
    const QString captcha = state().validationToken;
    const auto call = m_calls.resetPassword;
    // Optional because it is filled inside the try block and used after it.
    std::optional<ResetUserPassword> body;
    std::optional<QString> buildError;
    try {
        body = ResetUserPassword(
            [&](ResetUserPasswordBuilder &b) { b.setLogin(login).setPassword(password).setToken(token); });
    } catch (const std::exception &) {
        buildError = somethingWentWrongText();
    }
    // A body that could not be built ends here with the general text: no request is sent and
    // isLoading is never set. Past this point body holds a value, so it can be dereferenced below.
    if (buildError)
        co_return buildError;
    QCoro::Task<std::optional<QString>> request
        = runPasswordRequest([call, body = *body, captcha] { return sendLoginPasswordCall(call, body, captcha); });
    std::optional<QString> message = co_await std::move(request);
    co_return message;
}
