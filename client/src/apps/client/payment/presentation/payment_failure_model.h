// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include "apps/client/payment/application/payment_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class PaymentProvider;

// The failure page of one layout: confirms the order when it has one that the holder still
// awaits, and explains the failure by the first row of its table that holds. A message is shown
// only when the success page left one in the payment holder: a link cannot put text of its own
// on this page, and an order the holder did not register reads as none.
class PaymentFailureModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The route's query values; null when absent.
    Q_PROPERTY(QVariant orderId READ orderIdValue WRITE setOrderId NOTIFY changed)
    Q_PROPERTY(QVariant message READ messageValue WRITE setMessage NOTIFY changed)
    Q_PROPERTY(QVariant errorCode READ errorCodeValue WRITE setErrorCode NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // A translation key, or empty when the text is shown as it is.
    Q_PROPERTY(QString messageKey READ messageKey NOTIFY changed)
    Q_PROPERTY(QString messageText READ messageText NOTIFY changed)
    Q_PROPERTY(bool showRetry READ showRetry NOTIFY changed)
public:
    struct Inputs {
        std::optional<QString> orderId;
        std::optional<QString> message;
        std::optional<QString> errorCode;
    };
    struct FailureView {
        bool loading = false;
        QString title;
        QString messageKey;
        QString messageText;
        std::optional<QString> code;
        bool operator==(const FailureView &) const = default;
    };
    static FailureView viewFor(const Inputs &inputs, const PaymentState &state);
    // Time-outs and refusals of an order that is known can be tried again.
    static bool retryShownFor(const std::optional<QString> &code, const std::optional<QString> &orderId);

    explicit PaymentFailureModel(QObject *parent = nullptr);
    PaymentFailureModel(PaymentProvider *provider, QObject *parent = nullptr);
    ~PaymentFailureModel() override;

    QVariant orderIdValue() const { return valueOf(m_inputs.orderId); }
    void setOrderId(const QVariant &value);
    QVariant messageValue() const { return valueOf(m_inputs.message); }
    // Only whether the link has one counts: the text comes from the payment holder.
    void setMessage(const QVariant &value);
    QVariant errorCodeValue() const { return valueOf(m_inputs.errorCode); }
    void setErrorCode(const QVariant &value);

    FailureView current() const;
    bool loading() const { return current().loading; }
    QString title() const { return current().title; }
    QString messageKey() const { return current().messageKey; }
    QString messageText() const { return current().messageText; }
    bool showRetry() const;

    // The page is built: the message is taken from the holder now, before this page's own
    // confirmation clears it, and that confirmation is scheduled.
    Q_INVOKABLE void start();
    // To the success page, which confirms the order again.
    Q_INVOKABLE void retry();
    // The purchase page over this one.
    Q_INVOKABLE void backToPayment();

signals:
    void changed();

private:
    static QVariant valueOf(const std::optional<QString> &value) { return value ? QVariant(*value) : QVariant(); }
    static std::optional<QString> textOf(const QVariant &value);
    Inputs knownInputs() const;
    void restartIfStarted();

    // The scope's payments, followed.
    ScopedStore<PaymentProvider> m_provider;
    Inputs m_inputs;
    bool m_linkHasMessage = false;
    bool m_started = false;
    bool m_restartPending = false;
    std::vector<QCoro::Task<>> m_running;
};
