// SPDX-License-Identifier: MIT
#include "payment_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

namespace {

// Passes the payment operations on to the service facade and hands back its answers. Each
// operation is a coroutine that fetches the facade from the locator, awaits one call and returns
// the result. Nothing is caught here, so an exception from the facade comes out at the caller's
// co_await.
std::shared_ptr<VxServiceClientService> paymentFacade()
{
    return Locator::instance().get<VxServiceClientService>();
}

} // namespace

QCoro::Task<OrderRegistration> PaymentRepositoryImpl::startPayment(QString baseUrl, PaymentMode mode, QString productId,
                                                                   QString captchaToken)
{
    // The references lead to by-value parameters, which live in the coroutine frame and so outlast
    // this statement.
    const OrderRequest request(
        [&](OrderRequestBuilder &b) { b.setProduct(productId).setMode(mode).setBaseUrl(baseUrl); });
    const auto facade = paymentFacade();
    // The optional is engaged even for an empty token: the facade then gets an empty string, not
    // an absent value.
    OrderRegistration answer = co_await facade->registerOrder(request, std::optional<QString>(captchaToken));
    co_return answer;
}

QCoro::Task<OrderValidation> PaymentRepositoryImpl::confirmPayment(QString orderId)
{
    // The local shared pointer keeps the facade alive while the coroutine is suspended, whatever
    // the locator does meanwhile.
    const auto facade = paymentFacade();
    OrderValidation answer = co_await facade->confirmOrder(std::move(orderId));
    co_return answer;
}

QCoro::Task<QByteArray> PaymentRepositoryImpl::getReceiptPayment(QString transactionId)
{
    const auto facade = paymentFacade();
    QByteArray answer = co_await facade->getReceiptPayment(std::move(transactionId));
    co_return answer;
}

QCoro::Task<ReceiptEmail> PaymentRepositoryImpl::sendReceiptPayment(ReceiptEmailRequest request, QString transactionId)
{
    const auto facade = paymentFacade();
    ReceiptEmail answer = co_await facade->sendReceiptPayment(std::move(request), std::move(transactionId));
    co_return answer;
}
