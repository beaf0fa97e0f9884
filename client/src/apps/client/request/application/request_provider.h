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
// cache. The poster accepts or declines on the server, so a page that opens shows the cache at
// once and reads the list again behind it (`refresh`). It lives in the user's scope: one
// user's requests are never shown to the next, and answers that arrive after the scope is gone
// are dropped. Of two loads the later one wins.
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
    // Page 0 of `pageSize` from the cache at once when there is one, then a full load behind it
    // that replaces the rows in place, with the page and search shown by then. Never fails.
    QCoro::Task<> refresh(qint64 pageSize);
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
    // A full load into the cache; false when it failed (the state says why), lost to a later
    // load or the holder is gone (then `this` must not be touched).
    QCoro::Task<bool> fullLoad(bool showLoading);
    // Writes the page of the cache that matches `search` (trimmed, lower-cased).
    void publish(qint64 pageIndex, qint64 pageSize, const QString &search);

    struct Shown {
        qint64 pageIndex = 0;
        qint64 pageSize = 0;
        QString search;
    };

    Dependencies m_deps;
    std::optional<QList<DisplayRequest>> m_cachedRequests;
    // A list was asked for in this scope: a change reloads it only then.
    bool m_loadAsked = false;
    // What the last load wrote: a load behind the cached rows writes the same page again.
    Shown m_shown;
    LatestRequest m_loads;
};
