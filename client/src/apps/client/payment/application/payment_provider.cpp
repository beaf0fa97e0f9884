// SPDX-License-Identifier: MIT
#include "payment_provider.h"

#include "core/services/auth/auth_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/failures/failure.h"
#include "services/failures/failure_text.h"

#include <QPointer>

// Drives a payment from order registration through confirmation to the receipt, keeping progress
// and errors in the shared state. An order id enters m_awaitedOrders on registration and moves to
// m_confirmedOrders when its confirmation starts; only an awaited id can be confirmed. Operations
// that write state after waiting take a ticket from m_running first, and reset() makes such
// tickets stale so that late answers change nothing.
PaymentProvider::PaymentProvider(Dependencies dependencies, QObject *parent)
    : StateStore<PaymentState>(parent), m_deps(std::move(dependencies))
{
}

PaymentProvider::~PaymentProvider() = default;

void PaymentProvider::reset()
{
    // Tickets are dropped before the state is cleared, so no running operation can write over the
    // fresh state. The two order sets are kept, so isOwnOrder() still knows orders registered
    // earlier.
    m_running.drop();
    setState(PaymentState{});
}

bool PaymentProvider::isOwnOrder(const QString &orderId) const
{
    return m_awaitedOrders.contains(orderId) || m_confirmedOrders.contains(orderId);
}

void PaymentProvider::allowRetry(const QString &orderId)
{
    const int code = state().errorCode;
    // Only codes 504 and 403 reopen an order. For example, an order whose confirmation ended in
    // 504 goes back among the awaited ones and confirmPayment() accepts it once more; after a 500
    // it stays closed. The id then sits in both sets until the next confirmation removes it from
    // the awaited one.
    if (m_confirmedOrders.contains(orderId) && (code == 504 || code == 403))
        m_awaitedOrders.insert(orderId);
}

void PaymentProvider::paymentPageOpened()
{
    conditionsToggled(false);
}

void PaymentProvider::conditionsToggled(bool accepted)
{
    update([&](PaymentState &s) { s.acceptConditions = accepted; });
}

void PaymentProvider::humanCheckPassed(const QString &token)
{
    update([&](PaymentState &s) { s.validationCaptchaToken = token; });
}

void PaymentProvider::humanCheckSpent()
{
    humanCheckPassed(QString());
}

int PaymentProvider::failureCodeOf(std::exception_ptr error)
{
    try {
        // A null pointer must not be rethrown, so it skips to the final return and gives 500, as
        // does an exception that is no Failure.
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
    const LatestRequest::Ticket ticket = m_running.current();
    update([](PaymentState &s) { s.isLoading = true; });
    std::exception_ptr error;
    std::optional<OrderRegistration> registration;
    try {
        const OrderRequest order([&](OrderRequestBuilder &b) {
            b.setProduct(productId).setMode(PaymentMode::nativeMode).setBaseUrl(m_deps.clientUrl);
        });
        // The token goes in "X-Turnstile-Token".
        const std::optional<QString> token = state().validationCaptchaToken;
        // The copied pointer keeps the service alive through the wait, even if this provider is
        // destroyed meanwhile.
        const auto backend = m_deps.backend;
        registration = co_await backend->registerOrder(order, token);
    } catch (...) {
        error = std::current_exception();
    }
    // The pointer is tested first because m_running is a member and may only be read while the
    // object exists. The same order holds in the later checks.
    if (!self || !m_running.isCurrent(ticket))
        co_return std::nullopt;
    // Recording the id is what lets confirmPayment() accept it later; a failed registration leaves
    // no entry.
    if (!error && registration)
        m_awaitedOrders.insert(registration->orderId());
    update([&](PaymentState &s) {
        s.isLoading = false;
        if (error)
            s.errorMessage = failureTextOf(error);
    });
    co_return registration;
}

QCoro::Task<> PaymentProvider::confirmPayment(QString orderId)
{
    // Removing the id before any suspension makes this the gate: a second call for the same order,
    // even while the first is waiting, finds nothing to remove and returns without a request.
    if (!m_awaitedOrders.remove(orderId))
        co_return;
    m_confirmedOrders.insert(orderId);
    QPointer<PaymentProvider> self(this);
    const LatestRequest::Ticket ticket = m_running.current();
    update([](PaymentState &s) {
        s.isLoading = true;
        // The previous outcome is cleared up front, so a retry does not show the old error code or
        // validation while it waits.
        s.orderValidation.reset();
        s.errorCode = 0;
        s.errorMessage.clear();
    });
    std::exception_ptr error;
    std::optional<OrderValidation> validation;
    try {
        const auto backend = m_deps.backend;
        validation = co_await backend->confirmOrder(orderId);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self || !m_running.isCurrent(ticket))
        co_return;
    if (error) {
        update([&](PaymentState &s) {
            s.isLoading = false;
            s.errorCode = failureCodeOf(error);
            s.errorMessage = failureTextOf(error);
        });
        co_return;
    }
    // The new coins reach the app bar through the reloaded user.
    if (const auto a = m_deps.auth)
        co_await a->reloadCurrentUser();
    // Reloading the user was a second suspension, so the object and the ticket have to be checked
    // again.
    if (!self || !m_running.isCurrent(ticket))
        co_return;
    // Published only after the reload, so isLoading stays true until then and the validation
    // appears once the reload has finished.
    update([&](PaymentState &s) {
        s.orderValidation = validation;
        s.isLoading = false;
    });
}

QCoro::Task<std::optional<QString>> PaymentProvider::sendReceiptByEmail(QString email, QString transactionId)
{
    QPointer<PaymentProvider> self(this);
    const LatestRequest::Ticket ticket = m_running.current();
    update([](PaymentState &s) { s.isLoading = true; });
    std::optional<QString> failure;
    try {
        // Sent exactly as typed.
        const ReceiptEmailRequest request([&](ReceiptEmailRequestBuilder &b) { b.setEmail(email); });
        const auto backend = m_deps.backend;
        co_await backend->sendReceiptPayment(request, transactionId);
    } catch (...) {
        failure = failureTextOf(std::current_exception());
    }
    // Only the loading flag is guarded; the failure text goes back to the caller even after a
    // reset.
    if (self && m_running.isCurrent(ticket))
        update([](PaymentState &s) { s.isLoading = false; });
    co_return failure;
}

QCoro::Task<QByteArray> PaymentProvider::downloadReceipt(QString transactionId)
{
    // Nothing after the wait uses this object, so the local service pointer is enough and no
    // ticket is taken.
    const auto backend = m_deps.backend;
    QByteArray bytes = co_await backend->getReceiptPayment(std::move(transactionId));
    co_return bytes;
}
