// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"
#include "payment_history_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

class WalletStore;

// The wallet's and the payment history's view of the signed-in user's coins and purchases.
class ProfileWalletModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Counts reach QML as numbers; Qt 6.4's QML type descriptions know no 64-bit integer.
    Q_PROPERTY(double freeCoins READ freeCoins NOTIFY stateChanged)
    Q_PROPERTY(double paidCoins READ paidCoins NOTIFY stateChanged)
    Q_PROPERTY(PaymentHistoryModel *transactions READ transactions CONSTANT)
    Q_PROPERTY(double transactionListIndex READ transactionListIndex NOTIFY stateChanged)
    Q_PROPERTY(double transactionListpageSize READ transactionListpageSize NOTIFY stateChanged)
    Q_PROPERTY(double transactionListTotalCount READ transactionListTotalCount NOTIFY stateChanged)
    Q_PROPERTY(bool transactionListLoading READ transactionListLoading NOTIFY stateChanged)
public:
    explicit ProfileWalletModel(QObject *parent = nullptr);
    ~ProfileWalletModel() override;

    qint64 freeCoins() const;
    qint64 paidCoins() const;
    PaymentHistoryModel *transactions() const { return m_transactions; }
    qint64 transactionListIndex() const;
    qint64 transactionListpageSize() const;
    qint64 transactionListTotalCount() const;
    bool transactionListLoading() const;

    Q_INVOKABLE void startGetPaymentHistoryUser(int pageIndex = 0, int pageSize = 10);
    // Fetches the receipt and saves it in the documents folder; reports with receiptFinished.
    Q_INVOKABLE void startDownloadReceipt(const QString &transactionId);

signals:
    void stateChanged();
    // `message` is the text to show (saved at ... / failed).
    void receiptFinished(bool saved, const QString &message);

private:
    void onStoreChanged();
    void keep(QCoro::Task<> task);

    PaymentHistoryModel *m_transactions;
    ScopedStore<WalletStore> m_store;
    std::vector<QCoro::Task<>> m_running;
};
