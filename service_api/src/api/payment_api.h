// SPDX-License-Identifier: MIT
#pragma once

#include "api_group.h"
#include "model/payment.h"

// "/payment/": coin orders, payment history and receipts; every operation secured.
class PaymentApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    // POST "/payment/register_order"; "X-Turnstile-Token" comes from `headers`.
    QCoro::Task<ApiResponse<OrderRegistration>> orderPaymentRegisterOrderPost(const OrderRequest &orderRequest,
                                                                              const HttpHeaders &headers = {}) const;
    // POST "/payment/confirm_order?order_id=", no body.
    QCoro::Task<ApiResponse<OrderValidation>> orderPaymentConfirmOrderPost(const QString &orderId) const;
    // GET "/payment/my-payments".
    QCoro::Task<ApiResponse<QList<MyPaymentHistory>>> paymentHistoryPaymentMyPaymentsGet(qint64 pageIndex,
                                                                                         qint64 pageSize) const;
    // GET "/payment/payment/{transaction_id}/receipt": the document's raw bytes.
    QCoro::Task<ApiResponse<QByteArray>>
    paymentReceiptPaymentPaymentTransactionIdReceiptGet(const QString &transactionId) const;
    // POST "/payment/payment/{transaction_id}/send-receipt".
    QCoro::Task<ApiResponse<ReceiptEmail>>
    paymentReceiptEmailPaymentPaymentTransactionIdSendReceiptPost(const QString &transactionId,
                                                                  const ReceiptEmailRequest &receiptEmailRequest) const;
};
