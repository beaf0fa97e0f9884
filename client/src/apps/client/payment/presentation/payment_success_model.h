// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include "receipt_rows_model.h"

#include "apps/client/payment/application/payment_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class PaymentProvider;

// The success page of one layout: confirms the order it was opened with, follows the payment
// holder to the receipt or to the failure page, and runs the receipt's print, save and e-mail.
class PaymentSuccessModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The route's "orderId"; null when the link had none.
    Q_PROPERTY(QVariant orderId READ orderIdValue WRITE setOrderId NOTIFY changed)
    Q_PROPERTY(bool mobile READ mobile WRITE setMobile NOTIFY changed)
    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(ReceiptRowsModel *rows READ rows CONSTANT)
public:
    enum View { Confirming, Receipt, Redirecting };
    Q_ENUM(View)

    explicit PaymentSuccessModel(QObject *parent = nullptr);
    PaymentSuccessModel(PaymentProvider *provider, QObject *parent = nullptr);
    ~PaymentSuccessModel() override;

    // What the page shows for a state of the payment holder.
    static View viewFor(const PaymentState &state);
    // Where the page goes after a state change, if anywhere: {route, query}.
    struct Move {
        QString route;
        QVariantMap query;
        bool operator==(const Move &) const = default;
    };
    static std::optional<Move> moveFor(const PaymentState &state, const QString &orderId);

    QVariant orderIdValue() const { return m_orderId ? QVariant(*m_orderId) : QVariant(); }
    void setOrderId(const QVariant &orderId);
    bool mobile() const { return m_mobile; }
    void setMobile(bool mobile);
    View view() const;
    bool busy() const;
    ReceiptRowsModel *rows() const { return m_rows; }
    // The receipt's transaction id (the confirmed order's id); empty without a receipt.
    QString transactionId() const;
    // Where saved receipts go; the user's documents folder unless set.
    void setDocumentsFolder(const QString &folder) { m_documentsFolder = folder; }

    // The page is built: without an order id it moves to the failure page, else it follows
    // the holder and confirms the order once the event loop is free.
    Q_INVOKABLE void start();

    Q_INVOKABLE void printReceipt();
    Q_INVOKABLE void downloadReceipt();
    Q_INVOKABLE void sendReceiptByEmail(const QString &email);
    // The e-mail dialog went away: its answer is not shown.
    Q_INVOKABLE void cancelEmail();

    QCoro::Task<> print();
    QCoro::Task<> download();
    QCoro::Task<> sendByEmail(QString email);

signals:
    void changed();
    // A short message for the bar at the bottom of the page, translated.
    void message(const QString &text);
    // The e-mail was handed over (`sent`), or failed with `failureText`.
    void emailFinished(bool sent, const QString &failureText);

private:
    void onState();
    void moveTo(const Move &move);
    void refreshRows();
    void run(QCoro::Task<> task);

    // The scope's payments, followed; the confirmation listens to them once started.
    ScopedStore<PaymentProvider, &QObject::destroyed> m_provider;
    ReceiptRowsModel *m_rows;
    std::optional<QString> m_orderId;
    bool m_mobile = false;
    bool m_started = false;
    bool m_moved = false;
    quint64 m_emailRequest = 0;
    QString m_documentsFolder;
    std::vector<QCoro::Task<>> m_running;
};
