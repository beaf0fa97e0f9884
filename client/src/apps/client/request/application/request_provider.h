// SPDX-License-Identifier: MIT
#pragma once

#include "request_state.h"

#include "helpers/latest_request.h"
#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

class VxServiceClientService;

// The signed-in worker's requests, each joined with its mission. The back end answers all of
// a user's links in one list, so the joined rows are cached and search and paging run on the
// cache. It lives in the user's scope: one user's requests are never shown to the next, and
// answers that arrive after the scope is gone are dropped. Of two loads the later one wins.
class RequestProvider : public StateStore<RequestState> {
    Q_OBJECT
public:
    static constexpr qint64 firstPageSize = 100;
    static constexpr qint64 fallbackPageSize = 10;

    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        QString userId; // whose requests these are
    };

    explicit RequestProvider(Dependencies dependencies, QObject *parent = nullptr);
    ~RequestProvider() override;

    // Never fails: a failed load ends in the empty list with loadError set.
    QCoro::Task<> getMyRequests(qint64 pageIndex, qint64 pageSize, std::optional<QString> query = std::nullopt);
    // None on success, else the text to show.
    QCoro::Task<std::optional<QString>> removeRequest(QString missionId);
    // The user searched her requests for this text: the next loads ask for it.
    void searched(const QString &query);
    void invalidateCache();
    // A request was sent or removed elsewhere (the mission sheet): the cache goes, and a list
    // loaded before is read again with its search and pages. Never fails.
    QCoro::Task<> reload();

    // Every request of the user once loaded, whatever the search; none before.
    std::optional<qsizetype> cachedCount() const;

private:
    QCoro::Task<std::optional<QList<DisplayRequest>>> loadRows();

    Dependencies m_deps;
    std::optional<QList<DisplayRequest>> m_cachedRequests;
    // A list was asked for in this scope: a change reloads it only then.
    bool m_loadAsked = false;
    LatestRequest m_loads;
};
