// SPDX-License-Identifier: MIT
#pragma once

#include "model/payment.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The loaded page of coin purchases as the history lists show it.
class PaymentHistoryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by ProfileWalletModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        TransactionIdRole = Qt::UserRole + 1,
        OfferRole,
        AmountTextRole,
        CoinsRole,
        CoinsTextRole,
        DateTextRole
    };

    explicit PaymentHistoryModel(QObject *parent = nullptr);

    void setPayments(const QList<MyPaymentHistory> &payments);
    const QList<MyPaymentHistory> &payments() const { return m_payments; }
    int count() const { return int(m_payments.size()); }

    // The amount in the client's one amount form, in DZD whatever the currency.
    static QString amountTextOf(const MyPaymentHistory &payment);
    // The back end names packs by their product ("pack_10"): shown as the coins they hold
    // ("10 Coins" in the current language); any other offer as it comes.
    static QString offerTextOf(const QString &offer);
    // The coins received with the digits of the language, as the amount and the date beside it.
    static QString coinsTextOf(int coins);
    // The date as held plus one hour, "dd/MM/yyyy HH:mm:ss", in the record's own time.
    static QString dateTextOf(const DateTime &paymentDate);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<MyPaymentHistory> m_payments;
};
