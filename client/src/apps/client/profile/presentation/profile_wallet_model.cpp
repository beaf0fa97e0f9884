// SPDX-License-Identifier: MIT
#include "profile_wallet_model.h"

#include "payment_history_model.h"

#include "apps/client/profile/application/wallet_store.h"
#include "apps/client/profile/data/receipt_store.h"
#include "core/helpers/receipt_files.h"

#include <QPointer>

// Mirrors the wallet store for QML: coins, paging figures and the loading flag are read from its
// state, and the transactions are copied into a child list model. The constructor fills that list
// once, then onStoreChanged keeps it in step. History loads report back through the store's state,
// whereas a receipt download reports through the receiptFinished signal. Running tasks of both
// kinds are held in one list.
ProfileWalletModel::ProfileWalletModel(QObject *parent)
    : QObject(parent), m_transactions(new PaymentHistoryModel(this)), m_store(this, [this] { onStoreChanged(); })
{
    if (m_store)
        m_transactions->setPayments(m_store->state().transactionList);
}

ProfileWalletModel::~ProfileWalletModel() = default;

void ProfileWalletModel::onStoreChanged()
{
    const QList<MyPaymentHistory> payments = m_store ? m_store->state().transactionList : QList<MyPaymentHistory>();
    // Rows are replaced only when the transactions differ, so a change of coins or of the loading
    // flag leaves them alone.
    if (payments != m_transactions->payments())
        m_transactions->setPayments(payments);
    emit stateChanged();
}

qint64 ProfileWalletModel::freeCoins() const
{
    return m_store ? m_store->state().freeCoins : 0;
}

qint64 ProfileWalletModel::paidCoins() const
{
    return m_store ? m_store->state().paidCoins : 0;
}

qint64 ProfileWalletModel::transactionListIndex() const
{
    return m_store ? m_store->state().transactionListIndex : 0;
}

qint64 ProfileWalletModel::transactionListpageSize() const
{
    // Without a store this returns the state's own default page size instead of 0, unlike the
    // other figures.
    return m_store ? m_store->state().transactionListpageSize : WalletState{}.transactionListpageSize;
}

qint64 ProfileWalletModel::transactionListTotalCount() const
{
    return m_store ? m_store->state().transactionListTotalCount : 0;
}

bool ProfileWalletModel::transactionListLoading() const
{
    return m_store && m_store->state().transactionListLoading;
}

void ProfileWalletModel::keep(QCoro::Task<> task)
{
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    m_running.push_back(std::move(task));
}

void ProfileWalletModel::startGetPaymentHistoryUser(int pageIndex, int pageSize)
{
    if (m_store)
        keep(m_store->loadHistory(pageIndex, pageSize));
}

void ProfileWalletModel::startDownloadReceipt(const QString &transactionId)
{
    // The lambda captures nothing on purpose: its closure is a temporary that dies after this
    // statement, while parameters are copied into the coroutine and last across the wait. The weak
    // pointers let the model and the store disappear meanwhile.
    keep([](QPointer<ProfileWalletModel> self, QPointer<WalletStore> store, QString id) -> QCoro::Task<> {
        std::optional<QString> path;
        bool notWritten = false;
        try {
            // If the store is already gone, path stays empty and the download failure is reported.
            if (store) {
                const QByteArray bytes = co_await store->downloadReceipt(id);
                path = ReceiptStore::save(id, bytes);
            }
        } catch (const ReceiptFiles::WriteError &) {
            // Kept apart from other errors so that the message can tell a receipt that could not
            // be written from one that could not be fetched.
            notWritten = true;
        } catch (...) {
            path.reset();
        }
        // The model may have been destroyed during the download, so this test must come before any
        // signal is emitted.
        if (!self)
            co_return;
        if (path)
            emit self->receiptFinished(
                true, qtTrId("receipt_Saved_At") + QStringLiteral(": ") + ReceiptFiles::shownPath(*path));
        else
            emit self->receiptFinished(false,
                                       qtTrId(notWritten ? "receipt_Save_Failed" : "failed_To_Download_Receipt"));
    }(this, m_store.get(), transactionId));
}
