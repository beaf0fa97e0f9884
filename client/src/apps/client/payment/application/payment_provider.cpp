// SPDX-License-Identifier: MIT
#include "payment_provider.h"

#include "apps/client/payment/data/payment_repository.h"
#include "core/config/client_app_config.h"
#include "core/services/auth/auth_service.h"
#include "services/failures/failure.h"
#include "services/failures/failure_text.h"
#include "services/locator/locator.h"

#include <QPointer>

PaymentProvider::PaymentProvider(std::shared_ptr<PaymentRepository> repository, std::shared_ptr<AuthService> auth,
                                 QObject *parent)
    : QObject(parent), m_repository(std::move(repository))
{
    watch(std::move(auth));
}

PaymentProvider::~PaymentProvider() = default;

PaymentProvider &PaymentProvider::paymentProvider()
{
    static PaymentProvider *instance = new PaymentProvider(nullptr, nullptr);
    return *instance;
}

PaymentProvider *PaymentProvider::create(QQmlEngine *, QJSEngine *)
{
    PaymentProvider *p = &paymentProvider();
    QQmlEngine::setObjectOwnership(p, QQmlEngine::CppOwnership);
    return p;
}

std::shared_ptr<PaymentRepository> PaymentProvider::repository()
{
    if (!m_repository)
        m_repository = Locator::instance().get<PaymentRepository>();
    return m_repository;
}

std::shared_ptr<AuthService> PaymentProvider::auth()
{
    // Made before the services were registered (a page loaded early): found on first use.
    if (!m_auth && Locator::instance().isRegistered<AuthService>())
        watch(Locator::instance().get<AuthService>());
    return m_auth;
}

void PaymentProvider::watch(std::shared_ptr<AuthService> auth)
{
    if (!auth && Locator::instance().isRegistered<AuthService>())
        auth = Locator::instance().get<AuthService>();
    if (!auth)
        return;
    m_auth = std::move(auth);
    m_userId = userIdOf(m_auth.get());
    connect(m_auth.get(), &AuthStateSource::authStateChanged, this, &PaymentProvider::onAuthStateChanged);
}

std::optional<QString> PaymentProvider::userIdOf(const AuthService *auth)
{
    if (!auth)
        return std::nullopt;
    const auto user = auth->currentUser();
    return user ? std::optional<QString>(user->id()) : std::nullopt;
}

void PaymentProvider::onAuthStateChanged()
{
    // A reload of the same user (new coins) keeps the state; another user, or none, starts over.
    const auto now = userIdOf(m_auth.get());
    if (now == m_userId)
        return;
    m_userId = now;
    reset();
}

void PaymentProvider::reset()
{
    ++m_generation;
    setState(PaymentState{});
}

void PaymentProvider::setState(PaymentState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    emit stateChanged();
}

void PaymentProvider::setAcceptConditions(bool accept)
{
    PaymentState next = m_state;
    next.acceptConditions = accept;
    setState(std::move(next));
}

void PaymentProvider::setValidationCaptchaToken(const QString &token)
{
    PaymentState next = m_state;
    next.validationCaptchaToken = token;
    setState(std::move(next));
}

int PaymentProvider::failureCodeOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const Failure &failure) {
        return failure.code().value_or(500);
    } catch (...) {
    }
    return 500;
}

QCoro::Task<std::optional<OrderRegistration>> PaymentProvider::registerPayment(QString productId)
{
    QPointer<PaymentProvider> self(this);
    const quint64 generation = m_generation;
    {
        PaymentState next = m_state;
        next.isLoading = true;
        setState(std::move(next));
    }
    std::exception_ptr error;
    std::optional<OrderRegistration> registration;
    try {
        const QString clientUrl = Locator::instance().call<ClientAppConfig>().clientUrl();
        const QString token = m_state.validationCaptchaToken;
        const auto repo = repository();
        registration = co_await repo->startPayment(clientUrl, PaymentMode::nativeMode, productId, token);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self || generation != m_generation)
        co_return std::nullopt;
    PaymentState next = m_state;
    next.isLoading = false;
    if (error)
        next.errorMessage = failureTextOf(error);
    setState(std::move(next));
    co_return registration;
}

QCoro::Task<> PaymentProvider::confirmPayment(QString orderId)
{
    QPointer<PaymentProvider> self(this);
    const quint64 generation = m_generation;
    {
        PaymentState next = m_state;
        next.isLoading = true;
        next.orderValidation.reset();
        next.errorCode = 0;
        next.errorMessage.clear();
        setState(std::move(next));
    }
    std::exception_ptr error;
    std::optional<OrderValidation> validation;
    try {
        const auto repo = repository();
        validation = co_await repo->confirmPayment(orderId);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self || generation != m_generation)
        co_return;
    if (error) {
        PaymentState next = m_state;
        next.isLoading = false;
        next.errorCode = failureCodeOf(error);
        next.errorMessage = failureTextOf(error);
        setState(std::move(next));
        co_return;
    }
    // The new coins reach the app bar through the reloaded user.
    if (const auto a = auth())
        co_await a->reloadCurrentUser();
    if (!self || generation != m_generation)
        co_return;
    PaymentState next = m_state;
    next.orderValidation = validation;
    next.isLoading = false;
    setState(std::move(next));
}

QCoro::Task<std::optional<QString>> PaymentProvider::sendReceiptByEmail(QString email, QString transactionId)
{
    QPointer<PaymentProvider> self(this);
    const quint64 generation = m_generation;
    {
        PaymentState next = m_state;
        next.isLoading = true;
        setState(std::move(next));
    }
    std::optional<QString> failure;
    try {
        // Sent exactly as typed.
        const ReceiptEmailRequest request([&](ReceiptEmailRequestBuilder &b) { b.setEmail(email); });
        const auto repo = repository();
        co_await repo->sendReceiptPayment(request, transactionId);
    } catch (...) {
        failure = failureTextOf(std::current_exception());
    }
    if (self && generation == m_generation) {
        PaymentState next = m_state;
        next.isLoading = false;
        setState(std::move(next));
    }
    co_return failure;
}

QCoro::Task<QByteArray> PaymentProvider::downloadReceipt(QString transactionId)
{
    const auto repo = repository();
    QByteArray bytes = co_await repo->getReceiptPayment(std::move(transactionId));
    co_return bytes;
}
