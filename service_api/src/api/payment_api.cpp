// SPDX-License-Identifier: MIT
#include "payment_api.h"
#include "api_decoder.h"
#include "api_util/query_encoding.h"

using api_util::encodeQueryParameter;

// Builds the coin order, payment history and receipt requests, all marked secured. Data travels in
// three ways: JSON bodies go through the serializer registry, query values through
// encodeQueryParameter, and transaction ids into the placeholder of the route. The methods are
// plain functions that return the task made by ApiCall::fetch. For order registration, the
// Turnstile header is named without a value, and a token comes only from the caller's headers.
QCoro::Task<ApiResponse<OrderRegistration>> PaymentApi::orderPaymentRegisterOrderPost(const OrderRequest &orderRequest,
                                                                                      const HttpHeaders &headers) const
{
    const SerializerRegistry &s = serializers();
    return ApiCall::fetch<OrderRegistration>(call("POST", "/payment/register_order")
                                                 .secured()
                                                 .header(QStringLiteral("X-Turnstile-Token"), std::nullopt)
                                                 .extraHeaders(headers)
                                                 .jsonBody([&] { return s.serialize(orderRequest); }));
}

QCoro::Task<ApiResponse<OrderValidation>> PaymentApi::orderPaymentConfirmOrderPost(const QString &orderId) const
{
    const SerializerRegistry &s = serializers();
    // The id is a QString, so encodeQueryParameter passes its text on unchanged and the registry
    // is not consulted. The order is identified by this query value alone.
    return ApiCall::fetch<OrderValidation>(call("POST", "/payment/confirm_order")
                                               .secured()
                                               .query(QStringLiteral("order_id"), encodeQueryParameter(s, orderId)));
}

QCoro::Task<ApiResponse<QList<MyPaymentHistory>>> PaymentApi::paymentHistoryPaymentMyPaymentsGet(qint64 pageIndex,
                                                                                                 qint64 pageSize) const
{
    const SerializerRegistry &s = serializers();
    // Both numbers go through the registry and come out as plain digits, so 0 and 50 become "0"
    // and "50". Neither has a default, so the caller must always choose the page.
    return ApiCall::fetch<QList<MyPaymentHistory>>(
        call("GET", "/payment/my-payments")
            .secured()
            .query(QStringLiteral("pageIndex"), encodeQueryParameter(s, pageIndex))
            .query(QStringLiteral("pageSize"), encodeQueryParameter(s, pageSize)));
}

QCoro::Task<ApiResponse<QByteArray>>
PaymentApi::paymentReceiptPaymentPaymentTransactionIdReceiptGet(const QString &transactionId) const
{
    // The parameter name must match the name in the braces of the route. bytesResponse() goes
    // together with the QByteArray result type: the receipt is a document, not JSON to be decoded
    // into a model.
    return ApiCall::fetch<QByteArray>(call("GET", "/payment/payment/{transaction_id}/receipt")
                                          .secured()
                                          .pathParameter(QStringLiteral("transaction_id"), transactionId)
                                          .bytesResponse());
}

QCoro::Task<ApiResponse<ReceiptEmail>> PaymentApi::paymentReceiptEmailPaymentPaymentTransactionIdSendReceiptPost(
    const QString &transactionId, const ReceiptEmailRequest &receiptEmailRequest) const
{
    const SerializerRegistry &s = serializers();
    // The transaction id goes into the route and the remaining data into the JSON body, so both
    // arguments are needed to build the request.
    return ApiCall::fetch<ReceiptEmail>(call("POST", "/payment/payment/{transaction_id}/send-receipt")
                                            .secured()
                                            .pathParameter(QStringLiteral("transaction_id"), transactionId)
                                            .jsonBody([&] { return s.serialize(receiptEmailRequest); }));
}
