// SPDX-License-Identifier: MIT
#pragma once

#include "helpers/latest_request.h"
#include "helpers/state_store.h"
#include "payment_state.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class AuthService;
class VxServiceClientService;

// The signed-in user's payment state, shared by the purchase page and the two result pages so
// that its state carries from one to the next. It lives in the user's scope: another user gets
// another holder, and answers that arrive after its scope is gone are dropped. No operation
// throws except downloadReceipt.
class PaymentProvider : public StateStore<PaymentState> {
    Q_OBJECT
    Q_PROPERTY(bool acceptConditions READ acceptConditions WRITE conditionsToggled NOTIFY stateChanged)
    Q_PROPERTY(QString validationCaptchaToken READ validationCaptchaToken WRITE humanCheckPassed NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(int errorCode READ errorCode NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        std::shared_ptr<AuthService> auth; // reloads the user after a payment; may be null
        QString clientUrl; // where the payment pages send the browser back
    };

    explicit PaymentProvider(Dependencies dependencies, QObject *parent = nullptr);
    ~PaymentProvider() override;

    bool acceptConditions() const { return state().acceptConditions; }
    QString validationCaptchaToken() const { return state().validationCaptchaToken; }
    bool isLoading() const { return state().isLoading; }
    int errorCode() const { return state().errorCode; }
    QString errorMessage() const { return state().errorMessage; }

    // The payment page opened: the conditions are to be accepted anew.
    void paymentPageOpened();
    // The user ticked or cleared the conditions box.
    void conditionsToggled(bool accepted);
    // The human check gave its token; one payment attempt spends it.
    void humanCheckPassed(const QString &token);
    void humanCheckSpent();

    // Registers an order for the pack with the client's address and the current challenge
    // token; none on failure (its text is kept in errorMessage).
    QCoro::Task<std::optional<OrderRegistration>> registerPayment(QString productId);
    // Confirms the order and reloads the signed-in user; a failure is kept in errorCode and
    // errorMessage. Only an order this holder registered and has not confirmed yet is sent, once:
    // a result link handed to the client by anyone else confirms nothing.
    QCoro::Task<> confirmPayment(QString orderId);
    // An order this holder registered: awaited, or already confirmed.
    bool isOwnOrder(const QString &orderId) const;
    // The user asked to try again an own order whose confirmation timed out or was refused.
    void allowRetry(const QString &orderId);
    // None when the back end accepted, else the failure text; errorMessage is not touched.
    QCoro::Task<std::optional<QString>> sendReceiptByEmail(QString email, QString transactionId);
    // The receipt's PDF bytes; the failure reaches the caller. No state change.
    QCoro::Task<QByteArray> downloadReceipt(QString transactionId);

    // Back to the initial state; running operations keep their answers to themselves.
    Q_INVOKABLE void reset();

    // The failure's code, or 500 for one without (and for anything that is no failure).
    static int failureCodeOf(std::exception_ptr error);

private:
    Dependencies m_deps;
    // Dropped by every reset: an answer is wanted only while its ticket is current.
    LatestRequest m_running;
    // Registered by this holder and not confirmed yet; then confirmed.
    QSet<QString> m_awaitedOrders;
    QSet<QString> m_confirmedOrders;
};
