// SPDX-License-Identifier: MIT
#pragma once

#include "profile_state.h"

#include "helpers/latest_request.h"
#include "helpers/state_store.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class UserScope;
class VxServiceClientService;

// The signed-in user's coins and payment history, in that user's scope. The balances follow
// every reload of the session user (a purchase, a request), so the wallet never shows stale
// coins.
class WalletStore : public StateStore<WalletState> {
    Q_OBJECT
public:
    // How a receipt's PDF is fetched by its transaction id.
    using ReceiptFetch = std::function<QCoro::Task<QByteArray>(QString)>;

    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        // The scope's user as the session holds it now: the balances' source. May be empty.
        std::function<std::optional<CurrentUser>()> user;
        UserScope *reloads = nullptr; // tells of a reload of the scope's user; may be null
        ReceiptFetch fetchReceipt;
    };

    explicit WalletStore(Dependencies dependencies, QObject *parent = nullptr);

    // One page of the history; a failure keeps the page shown, and of overlapping loads the one
    // started last is shown. Never throws.
    QCoro::Task<> loadHistory(qint64 pageIndex = 0, qint64 pageSize = 10);
    // The receipt's PDF bytes; the failure reaches the caller. No state change.
    QCoro::Task<QByteArray> downloadReceipt(QString transactionId);

private:
    void takeBalances();

    Dependencies m_deps;
    LatestRequest m_loads;
};
