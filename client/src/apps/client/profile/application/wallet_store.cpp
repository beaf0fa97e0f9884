// SPDX-License-Identifier: MIT
#include "wallet_store.h"

#include "core/scope/user_scope.h"
#include "core/services/facade/vx_service_client_service.h"

#include <QPointer>

// Keeps the coin balances and one page of payment history as state, and passes receipt downloads
// through. Balances are copied from the session user at construction and again on every
// userReloaded, while history is loaded on request and guarded by a ticket against late answers.
WalletStore::WalletStore(Dependencies dependencies, QObject *parent)
    : StateStore<WalletState>(parent), m_deps(std::move(dependencies))
{
    if (m_deps.reloads)
        connect(m_deps.reloads, &UserScope::userReloaded, this, &WalletStore::takeBalances);
    // The signal only tells of later reloads, so the first balances are read here.
    takeBalances();
}

void WalletStore::takeBalances()
{
    const std::optional<CurrentUser> user = m_deps.user ? m_deps.user() : std::nullopt;
    // Without a user the last known balances stay; they are not set to zero.
    if (!user)
        return;
    update([&](WalletState &s) {
        s.freeCoins = user->freeCoins();
        s.paidCoins = user->paidCoins();
    });
}

QCoro::Task<> WalletStore::loadHistory(qint64 pageIndex, qint64 pageSize)
{
    const QPointer<WalletStore> self(this);
    // Two pages asked quickly may answer out of order: the page asked last is the one shown.
    const LatestRequest::Ticket latest = m_loads.start();
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    update([](WalletState &s) { s.transactionListLoading = true; });
    std::optional<PageList<MyPaymentHistory>> page;
    try {
        QCoro::Task<PageList<MyPaymentHistory>> load = backend->paymentHistoryUser(pageIndex, pageSize);
        page = co_await std::move(load);
    } catch (...) {
        page.reset();
    }
    // self is tested first because m_loads is a member of the store. A superseded load also leaves
    // the loading flag to the newer one.
    if (!self || !m_loads.isCurrent(latest))
        co_return; // the scope is gone, or a later load won
    update([&](WalletState &s) {
        // Index, size and total change only together with the list, so they describe the page on
        // show: if page 3 fails while page 2 is shown, the index stays 2.
        if (page) {
            s.transactionList = page->items;
            s.transactionListIndex = pageIndex;
            s.transactionListpageSize = pageSize;
            s.transactionListTotalCount = page->total;
        }
        s.transactionListLoading = false;
    });
}

QCoro::Task<QByteArray> WalletStore::downloadReceipt(QString transactionId)
{
    // The copy in the coroutine frame keeps the callable alive during the await, even if the store
    // is destroyed meanwhile.
    const ReceiptFetch fetch = m_deps.fetchReceipt;
    if (!fetch)
        throw std::runtime_error("No receipt source");
    QByteArray bytes = co_await fetch(std::move(transactionId));
    co_return bytes;
}
