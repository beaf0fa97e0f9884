// SPDX-License-Identifier: MIT
#pragma once

#include "model/payment.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

// The payment calls of the back end. Failures of the service facade reach the caller unchanged.
class PaymentRepository {
public:
    virtual ~PaymentRepository() = default;

    // Registers an order; the token goes in "X-Turnstile-Token".
    virtual QCoro::Task<OrderRegistration> startPayment(QString baseUrl, PaymentMode mode, QString productId,
                                                        QString captchaToken)
        = 0;
    virtual QCoro::Task<OrderValidation> confirmPayment(QString orderId) = 0;
    // The receipt as PDF bytes.
    virtual QCoro::Task<QByteArray> getReceiptPayment(QString transactionId) = 0;
    virtual QCoro::Task<ReceiptEmail> sendReceiptPayment(ReceiptEmailRequest request, QString transactionId) = 0;
};

// Resolves the service facade from the locator at every call; keeps nothing.
class PaymentRepositoryImpl : public PaymentRepository {
public:
    QCoro::Task<OrderRegistration> startPayment(QString baseUrl, PaymentMode mode, QString productId,
                                                QString captchaToken) override;
    QCoro::Task<OrderValidation> confirmPayment(QString orderId) override;
    QCoro::Task<QByteArray> getReceiptPayment(QString transactionId) override;
    QCoro::Task<ReceiptEmail> sendReceiptPayment(ReceiptEmailRequest request, QString transactionId) override;
};
