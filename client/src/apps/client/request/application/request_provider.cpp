// SPDX-License-Identifier: MIT
#include "request_provider.h"

#include "apps/client/request/data/request_repository.h"
#include "apps/client/request/presentation/request_card_rules.h"
#include "core/services/auth/auth_service.h"
#include "services/failures/failure_text.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QJSEngine>

#include <vector>

namespace {

// One mission of a request; a failure drops only that row.
QCoro::Task<std::optional<Mission>> fetchRequestMission(std::shared_ptr<RequestRepository> repository,
                                                        QString missionId)
{
    try {
        QCoro::Task<Mission> task = repository->getMissionById(missionId);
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

// Runs a task started from QML to its end; the task reports its own outcome.
QCoro::Task<> runRequestTask(QCoro::Task<> task)
{
    co_await std::move(task);
}

// The shared message rule; a failure without any text shows the generic one.
QString requestFailureText(std::exception_ptr error)
{
    const QString text = failureTextOf(error);
    return text.isEmpty() ? somethingWentWrongText() : text;
}

} // namespace

RequestProvider::RequestProvider(std::shared_ptr<RequestRepository> repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_userId(currentUserId())
{
    if (const std::shared_ptr<AuthService> auth = Locator::instance().find<AuthService>())
        connect(auth.get(), &AuthStateSource::authStateChanged, this, &RequestProvider::onAuthStateChanged);
}

RequestProvider &RequestProvider::requestProvider()
{
    static RequestProvider *instance = new RequestProvider(Locator::instance().get<RequestRepository>());
    return *instance;
}

RequestProvider *RequestProvider::create(QQmlEngine *, QJSEngine *)
{
    RequestProvider *provider = &requestProvider();
    QJSEngine::setObjectOwnership(provider, QJSEngine::CppOwnership);
    return provider;
}

QString RequestProvider::currentUserId()
{
    const std::shared_ptr<AuthService> auth = Locator::instance().find<AuthService>();
    if (!auth || !auth->isConnected())
        return {};
    const std::optional<CurrentUser> user = auth->currentUser();
    return user ? user->id() : QString();
}

void RequestProvider::onAuthStateChanged()
{
    const QString id = currentUserId();
    if (id == m_userId)
        return;
    m_userId = id;
    reset();
}

void RequestProvider::reset()
{
    ++m_userEpoch;
    ++m_loadGeneration;
    invalidateCache();
    RequestState next;
    next.query = m_state.query;
    write(std::move(next));
}

bool RequestProvider::Ticket::sameUser() const
{
    return self && self->m_userEpoch == userEpoch;
}

bool RequestProvider::Ticket::latest() const
{
    return sameUser() && self->m_loadGeneration == generation;
}

RequestProvider::Ticket RequestProvider::ticket(bool newLoad)
{
    return Ticket{this, m_userEpoch, newLoad ? ++m_loadGeneration : m_loadGeneration};
}

void RequestProvider::write(RequestState next)
{
    m_state = std::move(next);
    QVariantList rows;
    rows.reserve(m_state.requestList.size());
    for (const DisplayRequest &row : m_state.requestList)
        rows << requestcards::rowOf(row);
    m_rows = rows;
    emit stateChanged();
}

void RequestProvider::invalidateCache()
{
    m_cachedRequests.reset();
    m_cachedUserId.reset();
}

void RequestProvider::setQuery(const QString &query)
{
    if (query == m_state.query)
        return;
    RequestState next = m_state;
    next.query = query;
    write(std::move(next));
}

QCoro::Task<std::optional<QList<DisplayRequest>>> RequestProvider::loadRows(QString userId, Ticket guard)
{
    std::shared_ptr<RequestRepository> repository = m_repository;
    QCoro::Task<PageList<MissionLink>> listing = repository->listMyRequests();
    const PageList<MissionLink> page = co_await std::move(listing);
    if (!guard.sameUser())
        co_return std::nullopt;

    QList<MissionLink> kept;
    for (const MissionLink &link : page.items) {
        if (link.requestorUser().id() == userId && link.linkStatus() != MissionLinkStatus::rejected)
            kept << link;
    }
    // Every fetch starts before the first is awaited.
    std::vector<QCoro::Task<std::optional<Mission>>> fetches;
    fetches.reserve(kept.size());
    for (const MissionLink &link : kept)
        fetches.push_back(fetchRequestMission(repository, link.missionId()));
    QList<DisplayRequest> rows;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const std::optional<Mission> mission = co_await std::move(fetches[size_t(i)]);
        if (mission)
            rows << DisplayRequest{kept[i], *mission};
    }
    co_return rows;
}

QCoro::Task<> RequestProvider::getMyRequests(qint64 pageIndex, qint64 pageSize, std::optional<QString> query)
{
    const QString search = query.value_or(m_state.query).trimmed().toLower();
    const QString userId = currentUserId();
    if (userId.isEmpty()) {
        invalidateCache();
        RequestState next = m_state;
        next.requestList.clear();
        next.requestListIndex = 0;
        next.requestListTotalCount = 0;
        next.isLoading = false;
        next.loadError.reset();
        write(std::move(next));
        co_return;
    }
    if (m_cachedUserId != userId)
        m_cachedRequests.reset();

    if (!m_cachedRequests) {
        const Ticket guard = ticket(true);
        RequestState loading = m_state;
        loading.isLoading = true;
        write(std::move(loading));

        std::optional<QList<DisplayRequest>> rows;
        std::exception_ptr error;
        try {
            QCoro::Task<std::optional<QList<DisplayRequest>>> load = loadRows(userId, guard);
            rows = co_await std::move(load);
        } catch (...) {
            error = std::current_exception();
        }
        if (!guard.latest())
            co_return;
        if (error || !rows) {
            const QString text = requestFailureText(error);
            tasklora::Logger::error(QStringLiteral("Error fetching requests: ") + text);
            invalidateCache();
            RequestState next = m_state;
            next.requestList.clear();
            next.requestListIndex = 0;
            next.requestListTotalCount = 0;
            next.isLoading = false;
            next.loadError = text;
            write(std::move(next));
            co_return;
        }
        m_cachedRequests = std::move(rows);
        m_cachedUserId = userId;
    }

    QList<DisplayRequest> matching;
    for (const DisplayRequest &row : *m_cachedRequests) {
        if (search.isEmpty() || row.mission.title().toLower().contains(search))
            matching << row;
    }
    const qint64 n = matching.size();
    const qint64 k = std::min(pageSize * (pageIndex + 1), n);
    RequestState next = m_state;
    next.requestList = k > 0 ? matching.first(k) : QList<DisplayRequest>();
    next.requestListIndex = pageIndex;
    next.requestListPageSize = pageSize;
    next.requestListTotalCount = n;
    next.isLoading = false;
    next.loadError.reset();
    write(std::move(next));
}

QCoro::Task<std::optional<QString>> RequestProvider::removeRequest(QString missionId)
{
    const Ticket guard = ticket(false);
    RequestState removing = m_state;
    removing.isLoading = true;
    write(std::move(removing));

    std::exception_ptr error;
    try {
        QCoro::Task<> removal = m_repository->removeRequest(missionId);
        co_await std::move(removal);
    } catch (...) {
        error = std::current_exception();
    }
    if (!guard.sameUser())
        co_return error ? std::optional<QString>(requestFailureText(error)) : std::nullopt;
    if (error) {
        RequestState next = m_state;
        next.isLoading = false;
        write(std::move(next));
        co_return requestFailureText(error);
    }
    invalidateCache();
    const qint64 size = m_state.requestListPageSize < 1 ? fallbackPageSize : m_state.requestListPageSize;
    QCoro::Task<> reload = getMyRequests(0, size);
    co_await std::move(reload);
    if (guard.sameUser() && m_state.isLoading) {
        RequestState next = m_state;
        next.isLoading = false;
        write(std::move(next));
    }
    co_return std::nullopt;
}

void RequestProvider::fetch(int pageIndex, int pageSize, const QVariant &query)
{
    std::optional<QString> text;
    if (query.typeId() == QMetaType::QString)
        text = query.toString();
    runRequestTask(getMyRequests(pageIndex, pageSize, text));
}

void RequestProvider::startAnew(int pageSize)
{
    setQuery(QString());
    fetch(0, pageSize);
}

void RequestProvider::dropQuery(int pageSize)
{
    if (!m_state.query.isEmpty())
        startAnew(pageSize);
}

QString RequestProvider::mobileView() const
{
    // Unfiltered: the cache holds every request of the user once loaded.
    const qsizetype all = m_cachedRequests ? m_cachedRequests->size() : m_state.requestList.size();
    return requestcards::mobileView(m_state.isLoading, m_state.loadError.has_value(), int(all));
}

void RequestProvider::remove(const QString &missionId)
{
    auto run = [](QPointer<RequestProvider> self, QString id) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> removal = self->removeRequest(id);
        const std::optional<QString> failure = co_await std::move(removal);
        if (self)
            emit self->removeFinished(id, !failure.has_value(), failure.value_or(QString()));
    };
    runRequestTask(run(this, missionId));
}
