// SPDX-License-Identifier: MIT
#pragma once

#include "payment_state.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <memory>
#include <optional>
#include <vector>

class AuthService;
class PaymentRepository;

// The one payment state holder of the process, shared by the purchase page and the two result
// pages so that its state carries from one to the next. It starts over whenever the signed-in
// user changes, and answers that arrive after that are dropped. No operation throws except
// downloadReceipt.
class PaymentProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool acceptConditions READ acceptConditions WRITE setAcceptConditions NOTIFY stateChanged)
    Q_PROPERTY(
        QString validationCaptchaToken READ validationCaptchaToken WRITE setValidationCaptchaToken NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(int errorCode READ errorCode NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
public:
    // Null collaborators are looked up in the locator when first needed.
    PaymentProvider(std::shared_ptr<PaymentRepository> repository, std::shared_ptr<AuthService> auth,
                    QObject *parent = nullptr);
    ~PaymentProvider() override;

    // The process-wide holder, created on first use with the locator's repository and
    // authentication service.
    static PaymentProvider &paymentProvider();
    static PaymentProvider *create(QQmlEngine *, QJSEngine *);

    const PaymentState &state() const { return m_state; }
    bool acceptConditions() const { return m_state.acceptConditions; }
    QString validationCaptchaToken() const { return m_state.validationCaptchaToken; }
    bool isLoading() const { return m_state.isLoading; }
    int errorCode() const { return m_state.errorCode; }
    QString errorMessage() const { return m_state.errorMessage; }

    void setAcceptConditions(bool accept);
    void setValidationCaptchaToken(const QString &token);

    // Registers an order for the pack with the client's address and the current challenge
    // token; none on failure (its text is kept in errorMessage).
    QCoro::Task<std::optional<OrderRegistration>> registerPayment(QString productId);
    // Confirms the order and reloads the signed-in user; a failure is kept in errorCode and
    // errorMessage.
    QCoro::Task<> confirmPayment(QString orderId);
    // None when the back end accepted, else the failure text; errorMessage is not touched.
    QCoro::Task<std::optional<QString>> sendReceiptByEmail(QString email, QString transactionId);
    // The receipt's PDF bytes; the failure reaches the caller. No state change.
    QCoro::Task<QByteArray> downloadReceipt(QString transactionId);

    // Back to the initial state; running operations keep their answers to themselves.
    Q_INVOKABLE void reset();

    // The failure's code, or 500 for one without (and for anything that is no failure).
    static int failureCodeOf(std::exception_ptr error);

signals:
    void stateChanged();

private:
    void setState(PaymentState state);
    void onAuthStateChanged();
    std::shared_ptr<PaymentRepository> repository();
    std::shared_ptr<AuthService> auth();
    void watch(std::shared_ptr<AuthService> auth);
    static std::optional<QString> userIdOf(const AuthService *auth);

    std::shared_ptr<PaymentRepository> m_repository;
    std::shared_ptr<AuthService> m_auth;
    PaymentState m_state;
    std::optional<QString> m_userId;
    // Bumped by every reset: an answer is wanted only while it is unchanged.
    quint64 m_generation = 0;
};
