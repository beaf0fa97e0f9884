// SPDX-License-Identifier: MIT
#include "request_provider.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

#include <vector>

namespace {

// One mission of a request; a failure drops only that row.
QCoro::Task<std::optional<Mission>> fetchRequestMission(std::shared_ptr<VxServiceClientService> backend,
                                                        QString missionId)
{
    // Both handlers log and fall through to the empty result, so nothing thrown here reaches
    // loadRows.
    try {
        QCoro::Task<Mission> task = backend->missionByIdMissionIdGet(missionId);
        co_return co_await std::move(task);
    } catch (const std::exception &error) {
        tasklora::Logger::error(QStringLiteral("Error fetching mission ") + missionId + QStringLiteral(": ")
                                + failureTextOf(error));
    } catch (...) {
        tasklora::Logger::error(QStringLiteral("Error fetching mission ") + missionId + QStringLiteral(": ")
                                + failureTextOf(std::current_exception()));
    }
    co_return std::nullopt;
}

// The shared message rule; a failure without any text shows the generic one.
QString requestFailureText(std::exception_ptr error)
{
    const QString text = failureTextOf(error);
    return text.isEmpty() ? somethingWentWrongText() : text;
}

} // namespace

RequestProvider::RequestProvider(Dependencies dependencies, QObject *parent)
    : StateStore<RequestState>(parent), m_deps(std::move(dependencies))
{
}

RequestProvider::~RequestProvider() = default;

void RequestProvider::invalidateCache()
{
    m_cachedRequests.reset();
}

std::optional<qsizetype> RequestProvider::cachedCount() const
{
    // An empty cache gives 0; none means that nothing has been loaded.
    return m_cachedRequests ? std::optional<qsizetype>(m_cachedRequests->size()) : std::nullopt;
}

void RequestProvider::searched(const QString &query)
{
    // Only records the text. The rows on screen stay as they are until the next publish filters
    // them.
    update([&](RequestState &s) { s.query = query; });
}

// Throws when the listing fails; none comes back only when this object went away during it.
QCoro::Task<std::optional<QList<DisplayRequest>>> RequestProvider::loadRows()
{
    QPointer<RequestProvider> self(this);
    // Backend and user id are copied because the code after the suspensions works on locals alone,
    // which is why one check of self is enough.
    std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    const QString userId = m_deps.userId;
    QCoro::Task<PageList<MissionLink>> listing = backend->listMissionRequestsByUser();
    const PageList<MissionLink> page = co_await std::move(listing);
    if (!self)
        co_return std::nullopt;

    QList<MissionLink> kept;
    for (const MissionLink &link : page.items) {
        // Links sent by others and rejected ones are left out before any mission is fetched for
        // them.
        if (link.requestorUser().id() == userId && link.linkStatus() != MissionLinkStatus::rejected)
            kept << link;
    }
    // Every fetch starts before the first is awaited.
    std::vector<QCoro::Task<std::optional<Mission>>> fetches;
    fetches.reserve(kept.size());
    for (const MissionLink &link : kept)
        fetches.push_back(fetchRequestMission(backend, link.missionId()));
    QList<DisplayRequest> rows;
    // Awaited in list order, so the rows keep the server's order however the answers arrive. With
    // three links and a failing second mission, rows one and three remain.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const std::optional<Mission> mission = co_await std::move(fetches[size_t(i)]);
        if (mission)
            rows << DisplayRequest{kept[i], *mission};
    }
    co_return rows;
}

QCoro::Task<bool> RequestProvider::fullLoad(bool showLoading)
{
    QPointer<RequestProvider> self(this);
    // Starting a load makes the tickets of earlier ones outdated, so only the latest may write the
    // cache or the error.
    const LatestRequest::Ticket ticket = m_loads.start();
    if (showLoading)
        update([](RequestState &s) { s.isLoading = true; });

    std::optional<QList<DisplayRequest>> rows;
    std::exception_ptr error;
    try {
        QCoro::Task<std::optional<QList<DisplayRequest>>> load = loadRows();
        rows = co_await std::move(load);
    } catch (...) {
        error = std::current_exception();
    }
    // self is tested first, since m_loads is gone with the object. A load that was overtaken
    // leaves the state to the later one.
    if (!self || !self->m_loads.isCurrent(ticket))
        co_return false;
    if (error || !rows) {
        const FailureStatus failure = FailureStatus::of(error);
        tasklora::Logger::error(QStringLiteral("Error fetching requests: ") + requestFailureText(error));
        // A failed load behind visible rows drops them too, so the next getMyRequests asks the
        // server again. The query and the page size in the state are kept.
        invalidateCache();
        update([&](RequestState &s) {
            s.requestList.clear();
            s.requestListIndex = 0;
            s.requestListTotalCount = 0;
            s.isLoading = false;
            s.loadError = failure;
        });
        co_return false;
    }
    // Fills the cache only. isLoading stays as it is until the caller publishes.
    m_cachedRequests = std::move(rows);
    co_return true;
}

// Needs a filled cache, which it dereferences unchecked: callers come here only after testing it
// or after fullLoad returned true.
void RequestProvider::publish(qint64 pageIndex, qint64 pageSize, const QString &search)
{
    m_shown = {pageIndex, pageSize, search};
    QList<DisplayRequest> matching;
    for (const DisplayRequest &row : *m_cachedRequests) {
        if (search.isEmpty() || row.mission.title().toLower().contains(search))
            matching << row;
    }
    const qint64 n = matching.size();
    // Pages add up from the start instead of replacing each other. With 25 matches and a page size
    // of 10, index 0 shows 10 rows, index 1 shows 20 and index 2 shows min(30, 25) = 25.
    const qint64 k = std::min(pageSize * (pageIndex + 1), n);
    update([&](RequestState &s) {
        s.requestList = k > 0 ? matching.first(k) : QList<DisplayRequest>();
        // Nothing left has no later page: the list shows its empty view (a reload after the
        // last removal keeps the index it had).
        s.requestListIndex = n > 0 ? pageIndex : 0;
        s.requestListPageSize = pageSize;
        s.requestListTotalCount = n;
        s.isLoading = false;
        s.loadError.reset();
    });
}

QCoro::Task<> RequestProvider::getMyRequests(qint64 pageIndex, qint64 pageSize, std::optional<QString> query)
{
    m_loadAsked = true;
    // A given query wins even when it is empty; only a missing one falls back to the stored text.
    // "  Roof " becomes "roof", the form publish compares with the lower-cased title.
    const QString search = query.value_or(state().query).trimmed().toLower();
    if (!m_cachedRequests) {
        QCoro::Task<bool> load = fullLoad(true);
        // After false this object may be gone, so the coroutine ends without touching a member.
        const bool loaded = co_await std::move(load);
        if (!loaded)
            co_return;
    }
    publish(pageIndex, pageSize, search);
}

QCoro::Task<> RequestProvider::refresh(qint64 pageSize)
{
    if (!m_cachedRequests) {
        QCoro::Task<> first = getMyRequests(0, pageSize);
        co_await std::move(first);
        co_return;
    }
    m_loadAsked = true;
    publish(0, pageSize, state().query.trimmed().toLower());
    // The rows stay on screen while the server is asked again.
    QCoro::Task<bool> load = fullLoad(false);
    const bool loaded = co_await std::move(load);
    // Reads m_shown only now: if the user moved to index 1 during the load, index 1 is written
    // again and not page 0.
    if (loaded)
        publish(m_shown.pageIndex, m_shown.pageSize, m_shown.search);
}

QCoro::Task<> RequestProvider::reload()
{
    invalidateCache();
    if (!m_loadAsked)
        co_return;
    // The page size is 0 until the first publish, for example after a first load that failed;
    // fallbackPageSize stands in then.
    const qint64 size = state().requestListPageSize < 1 ? fallbackPageSize : state().requestListPageSize;
    QCoro::Task<> load = getMyRequests(state().requestListIndex, size);
    co_await std::move(load);
}

QCoro::Task<std::optional<QString>> RequestProvider::removeRequest(QString missionId)
{
    QPointer<RequestProvider> self(this);
    update([](RequestState &s) { s.isLoading = true; });

    std::exception_ptr error;
    try {
        std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
        QCoro::Task<DeletedItem> removal = backend->dropMissionLink(missionId);
        co_await std::move(removal);
    } catch (...) {
        error = std::current_exception();
    }
    // The removal has its outcome even when the holder is gone, so the caller still gets it.
    if (!self)
        co_return error ? std::optional<QString>(requestFailureText(error)) : std::nullopt;
    if (error) {
        update([](RequestState &s) { s.isLoading = false; });
        co_return requestFailureText(error);
    }
    invalidateCache();
    const qint64 size = state().requestListPageSize < 1 ? fallbackPageSize : state().requestListPageSize;
    // Back to page 0, with the stored query still applied.
    QCoro::Task<> reload = getMyRequests(0, size);
    co_await std::move(reload);
    if (self)
        self->update([](RequestState &s) { s.isLoading = false; });
    // The removal succeeded, so the result is none even if the reload failed; that failure shows
    // in loadError.
    co_return std::nullopt;
}
