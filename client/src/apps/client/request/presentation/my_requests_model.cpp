// SPDX-License-Identifier: MIT
#include "my_requests_model.h"

#include "request_card_rules.h"

#include "apps/client/request/application/request_provider.h"
#include "core/helpers/server_recovery.h"
#include "core/scope/user_scope.h"

namespace {

// Runs a task started from QML to its end; the task reports its own outcome.
QCoro::Task<> runMyRequestsTask(QCoro::Task<> task)
{
    // The task was moved into this coroutine's frame, which keeps it until it ends, so callers can
    // ignore the returned task.
    co_await std::move(task);
}

} // namespace

MyRequestsModel::MyRequestsModel(QObject *parent)
    : QObject(parent), m_rows(new RequestRowsModel(this)), m_requests(this,
                                                                      {.changed =
                                                                           [this] {
                                                                               // The rows come first, so handlers of stateChanged
                                                                               // find them in step with the counts.
                                                                               readRows();
                                                                               emit stateChanged();
                                                                           },
                                                                       .replaced = [this] { storeReplaced(); }}),
      m_user(this, [this] { emit stateChanged(); })
{
    // The callbacks report later changes only; what the store already holds has to be read here.
    readRows();
}

// Works on the given store and passes no replaced handler, so storeReplaced does not run for it.
MyRequestsModel::MyRequestsModel(RequestProvider *requests, QObject *parent)
    : QObject(parent), m_rows(new RequestRowsModel(this)), m_requests(this,
                                                                      {.changed =
                                                                           [this] {
                                                                               readRows();
                                                                               emit stateChanged();
                                                                           }},
                                                                      requests),
      m_user(this, [this] { emit stateChanged(); })
{
    readRows();
}

void MyRequestsModel::storeReplaced()
{
    // Rows of the former store leave the screen before the new one has loaded anything.
    readRows();
    emit stateChanged();
    // The page asked for a list: the new holder loads it.
    if (m_requests && m_pageSize > 0)
        fetch(0, m_pageSize);
}

void MyRequestsModel::readRows()
{
    QList<requestcards::Card> cards;
    if (m_requests) {
        const QList<DisplayRequest> &list = m_requests->state().requestList;
        cards.reserve(list.size());
        for (const DisplayRequest &row : list)
            cards << requestcards::cardOf(row);
    }
    // Without a store the list is empty here, which clears the rows.
    m_rows->setRows(std::move(cards));
}

int MyRequestsModel::requestListIndex() const
{
    return m_requests ? int(m_requests->state().requestListIndex) : 0;
}

int MyRequestsModel::requestListPageSize() const
{
    return m_requests ? int(m_requests->state().requestListPageSize) : 0;
}

int MyRequestsModel::requestListTotalCount() const
{
    return m_requests ? int(m_requests->state().requestListTotalCount) : 0;
}

QString MyRequestsModel::query() const
{
    return m_requests ? m_requests->state().query : QString();
}

void MyRequestsModel::setQuery(const QString &query)
{
    if (m_requests)
        m_requests->searched(query);
}

bool MyRequestsModel::isLoading() const
{
    // While there is no store, the loading and failure of the user stand in for those of the list.
    return m_requests ? m_requests->state().isLoading : m_user.loading();
}

std::optional<FailureStatus> MyRequestsModel::failure() const
{
    return m_requests ? m_requests->state().loadError : m_user.failure();
}

QString MyRequestsModel::loadError() const
{
    // Made when read: a failure shown while the language changes is read again in the new one.
    const std::optional<FailureStatus> shown = failure();
    return shown ? shown->text() : QString();
}

bool MyRequestsModel::loadAwaitsServer() const
{
    const std::optional<FailureStatus> shown = failure();
    // False when nothing has failed.
    return shown && ServerRecovery::awaitsServer(*shown);
}

QString MyRequestsModel::mobileView() const
{
    // No store means no requests to count, so the view follows from the user's loading and failure
    // alone.
    if (!m_requests)
        return requestcards::mobileView(m_user.loading(), m_user.failure().has_value(), 0);
    const RequestState &s = m_requests->state();
    // Unfiltered: the cache holds every request of the user once loaded.
    const qsizetype all = m_requests->cachedCount().value_or(s.requestList.size());
    // With five requests cached and a search that matches none, requestList is empty but 5 is
    // passed on, so a search without hits does not look like having no requests.
    return requestcards::mobileView(s.isLoading, s.loadError.has_value(), int(all));
}

void MyRequestsModel::fetch(int pageIndex, int pageSize, const QVariant &query)
{
    // Remembered even when there is no store yet, because storeReplaced uses it to load the list
    // once one arrives.
    if (pageSize > 0)
        m_pageSize = pageSize;
    if (!m_requests) {
        // The list comes with the user: Retry asks for the user.
        m_user.retry();
        return;
    }
    // A scope opened from the stored session before its user answered: a user that could not be
    // loaded is asked for again with the list, so that both come back together.
    if (m_user.failure())
        m_user.retry();
    // Only a real string counts as a query. An omitted argument leaves text empty and the provider
    // uses its stored query, while an empty string asks for the unfiltered list.
    std::optional<QString> text;
    if (query.typeId() == QMetaType::QString)
        text = query.toString();
    runMyRequestsTask(m_requests->getMyRequests(pageIndex, pageSize, text));
}

void MyRequestsModel::refresh(int pageSize)
{
    // Noted as in fetch, so a page that only ever refreshed is also loaded from a new store.
    if (pageSize > 0)
        m_pageSize = pageSize;
    if (!m_requests) {
        m_user.retry();
        return;
    }
    runMyRequestsTask(m_requests->refresh(pageSize));
}

void MyRequestsModel::startAnew(int pageSize)
{
    // Has to precede refresh, which filters by the query stored at that moment.
    setQuery(QString());
    refresh(pageSize);
}

void MyRequestsModel::dropQuery(int pageSize)
{
    // Without a query there is nothing to undo, and the server is not asked.
    if (!query().isEmpty())
        startAnew(pageSize);
}

void MyRequestsModel::remove(const QString &missionId)
{
    if (!m_requests)
        return;
    // The lambda captures nothing on purpose: its object dies when remove returns, while
    // parameters are copied into the coroutine frame and last across the suspension.
    auto run = [](QPointer<MyRequestsModel> self, QPointer<RequestProvider> requests, QString id) -> QCoro::Task<> {
        // requests is used only before the first suspension, where the check above still holds.
        QCoro::Task<std::optional<QString>> removal = requests->removeRequest(id);
        const std::optional<QString> failure = co_await std::move(removal);
        // The page may have closed meanwhile, and then nobody is told. On success the text is
        // empty.
        if (self)
            emit self->removeFinished(id, !failure.has_value(), failure.value_or(QString()));
    };
    runMyRequestsTask(run(this, m_requests.get(), missionId));
}
