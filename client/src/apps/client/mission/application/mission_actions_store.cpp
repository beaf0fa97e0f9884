// SPDX-License-Identifier: MIT
#include "mission_actions_store.h"

#include "chat_action_link.h"
#include "core/missions/mission_failure.h"
#include "core/services/auth/auth_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "my_missions_store.h"
#include "open_mission_store.h"
#include "services/logger/logger.h"

namespace {

// How a back-end call ended (a task cannot carry an exception_ptr itself).
struct BackendCallEnd {
    std::exception_ptr failure; // null when the call went through
};

// Turns an exception into a value so that the caller can go on awaiting afterwards: co_await is
// not allowed inside a catch block. The call's own result is dropped, so calls whose answer
// matters use their own try block.
template<typename T> QCoro::Task<BackendCallEnd> backendFailureOf(QCoro::Task<T> call)
{
    BackendCallEnd end;
    try {
        co_await std::move(call);
    } catch (...) {
        end.failure = std::current_exception();
    }
    co_return end;
}

// Lets a task started from QML or in the background run to its end on its own.
QCoro::Task<> runActionDetached(QCoro::Task<> task)
{
    // The task is a parameter and so lives in this coroutine's frame until it has ended; callers
    // may drop the task they get back.
    co_await std::move(task);
}

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// The reload is a copy in the coroutine's frame, so it can finish after the store is gone or has
// been given another one. Its errors go to the log and not to the caller, whose own operation has
// already succeeded.
QCoro::Task<> runReloadLogged(missionlinks::Reload reload, QString failureLog)
{
    if (!reload)
        co_return;
    try {
        QCoro::Task<> running = reload();
        co_await std::move(running);
    } catch (...) {
        tasklora::Logger::error(failureLog + missionfailure::textOf(std::current_exception()));
    }
}

} // namespace

MissionActionsStore::MissionActionsStore(Dependencies dependencies, QObject *parent)
    : StateStore<MissionActionsState>(parent), m_deps(std::move(dependencies))
{
}

MissionActionsStore::~MissionActionsStore() = default;

void MissionActionsStore::setChatListsReload(missionlinks::Reload reload)
{
    m_deps.chatListsReload = std::move(reload);
}

// Gives a copy, which stays as it was across a co_await. Ask again after one: the user may have
// closed the mission or opened another.
std::optional<Mission> MissionActionsStore::openMission() const
{
    return m_deps.open ? m_deps.open->state().mission : std::nullopt;
}

QCoro::Task<> MissionActionsStore::reloadChatLists()
{
    return runReloadLogged(m_deps.chatListsReload, QStringLiteral("Failed to reload the chat lists: "));
}

void MissionActionsStore::startRequestsReload()
{
    runActionDetached(runReloadLogged(m_deps.requestsReload, QStringLiteral("Failed to reload the requests: ")));
}

QCoro::Task<> MissionActionsStore::reloadOpenMission(QString missionId)
{
    if (const QPointer<OpenMissionStore> open = m_deps.open) {
        QCoro::Task<std::optional<Mission>> reload = open->getMission(std::move(missionId));
        co_await std::move(reload);
    }
}

// Sending a request has its own flag in this store's state; for other operations the open-mission
// store is told. endOperation() undoes either when given the same flag.
void MissionActionsStore::begin(OperationFlag flag)
{
    if (flag == OperationFlag::isLoadingSendRequest)
        update([](MissionActionsState &s) { s.isLoadingSendRequest = true; });
    else if (m_deps.open)
        m_deps.open->actionStarted();
}

// Takes back what begin() marked, then gives the result callers see: empty for success, a text for
// failure. It works from `self` and not from `this`, since the store may have been destroyed
// during a co_await; a failure text is still returned then.
std::optional<QString> MissionActionsStore::endOperation(const QPointer<MissionActionsStore> &self,
                                                         std::exception_ptr failure, OperationFlag flag)
{
    if (self) {
        if (flag == OperationFlag::isLoadingSendRequest)
            self->update([](MissionActionsState &s) { s.isLoadingSendRequest = false; });
        else if (self->m_deps.open)
            self->m_deps.open->actionEnded();
    }
    if (!failure)
        return std::nullopt;
    return missionfailure::textOf(failure);
}

// --- Mission and request operations --------------------------------------------------------------

QCoro::Task<std::optional<QString>> MissionActionsStore::deleteMission(QString missionId)
{
    // Becomes null if the store is destroyed while the call runs, so it has to be checked after a
    // co_await before a member is touched.
    const QPointer<MissionActionsStore> self(this);
    begin();
    QCoro::Task<BackendCallEnd> call = backendFailureOf(m_deps.backend->missionByIdMissionIdDelete(missionId));
    const std::exception_ptr failure = (co_await std::move(call)).failure;
    // `self` has to come before `m_deps` in this test: reading a member of a destroyed store is
    // undefined.
    if (!failure && self && m_deps.myMissions) {
        // The mission is gone: a failed reload is logged, not reported as a failed delete.
        QCoro::Task<> reload = m_deps.myMissions->reloadLogged("deleting a mission");
        co_await std::move(reload);
    }
    co_return endOperation(self, failure);
}

QCoro::Task<std::optional<QString>> MissionActionsStore::completeMission(QString missionId)
{
    const QPointer<MissionActionsStore> self(this);
    begin();
    QCoro::Task<BackendCallEnd> call = backendFailureOf(m_deps.backend->completeMission(missionId));
    const std::exception_ptr failure = (co_await std::move(call)).failure;
    co_return endOperation(self, failure);
}

// Posts the stars and review held in the state for the accepted worker of the open mission. With
// no open mission or no accepted worker nothing is sent, and the empty result looks the same as
// success.
QCoro::Task<std::optional<QString>> MissionActionsStore::rateUserMission()
{
    const std::optional<Mission> mission = openMission();
    if (!mission)
        co_return std::nullopt;
    const QPointer<MissionActionsStore> self(this);
    begin();
    if (!mission->acceptedUser())
        co_return endOperation(self, nullptr);
    const RatingCreateSchema rating(
        [&](RatingCreateSchemaBuilder &b) { b.setRating(state().rate).setReview(state().review); });
    QCoro::Task<BackendCallEnd> call
        = backendFailureOf(m_deps.backend->rateUesrMission(mission->id(), rating, mission->acceptedUser()->id()));
    const std::exception_ptr failure = (co_await std::move(call)).failure;
    // Neither reload is waited for: the rating counts as posted as soon as the back end has taken
    // it.
    if (!failure && self) {
        if (m_deps.myMissions)
            m_deps.myMissions->startReload("rating a worker");
        runActionDetached(runReloadLogged(m_deps.ratingsReload, QStringLiteral("Failed to reload the ratings: ")));
    }
    co_return endOperation(self, failure);
}

// Shared path of the actions on a request link: send the call, reload the open mission, then the
// chat lists if asked. The operation ends after that, so the busy mark covers the reloads. `call`
// is a function rather than a running task, so nothing is sent unless a mission is open.
template<typename Call>
QCoro::Task<std::optional<QString>> MissionActionsStore::callThenReloadMission(Call call, ChatListsAfter chats)
{
    if (!openMission())
        co_return std::nullopt;
    const QPointer<MissionActionsStore> self(this);
    begin();
    QCoro::Task<BackendCallEnd> end = backendFailureOf(call());
    const BackendCallEnd ended = co_await std::move(end);
    const std::exception_ptr failure = ended.failure;
    if (failure || !self)
        co_return endOperation(self, failure);
    // The call went through; a closed mission is simply not reloaded.
    if (const std::optional<Mission> open = openMission()) {
        QCoro::Task<> reload = reloadOpenMission(open->id());
        co_await std::move(reload);
        if (!self)
            co_return std::nullopt;
    }
    if (chats == ChatListsAfter::reload) {
        QCoro::Task<> lists = reloadChatLists();
        co_await std::move(lists);
    }
    co_return endOperation(self, nullptr);
}

QCoro::Task<std::optional<QString>> MissionActionsStore::acceptMissionLink(QString linkId)
{
    // The lambda holds its own reference to the back end, so the call does not depend on this
    // store staying alive.
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    return callThenReloadMission([backend, linkId] { return backend->acceptMissionLink(linkId); },
                                 ChatListsAfter::reload);
}

QCoro::Task<std::optional<QString>> MissionActionsStore::rejectLink(QString linkId)
{
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    return callThenReloadMission([backend, linkId] { return backend->rejectMissionLink(linkId); },
                                 ChatListsAfter::reload);
}

QCoro::Task<std::optional<QString>> MissionActionsStore::removeRequest(QString missionId)
{
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    const QPointer<MissionActionsStore> self(this);
    // The back end finds the request by the mission's id here, not by a link id. The chat lists
    // are left as they are; the requests are reloaded below without waiting.
    QCoro::Task<std::optional<QString>> removal = callThenReloadMission(
        [backend, missionId] { return backend->dropMissionLink(missionId); }, ChatListsAfter::keep);
    std::optional<QString> failure = co_await std::move(removal);
    if (!failure && self)
        startRequestsReload();
    co_return failure;
}

QCoro::Task<std::optional<QString>> MissionActionsStore::requestLinkMission(QString introductionMessage,
                                                                            std::optional<Decimal> price)
{
    const std::optional<Mission> open = openMission();
    // The flag blocks a second request while one is on its way, since each one that goes through
    // spends coins.
    if (!open || state().isLoadingSendRequest)
        co_return std::nullopt;
    const QString missionId = open->id();
    const QPointer<MissionActionsStore> self(this);
    begin(OperationFlag::isLoadingSendRequest);
    std::optional<MissionLink> link;
    std::exception_ptr failure;
    try {
        QCoro::Task<MissionLink> send = m_deps.backend->askLinkMission(introductionMessage, missionId, price);
        link = co_await std::move(send);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure || !self)
        co_return endOperation(self, failure, OperationFlag::isLoadingSendRequest);
    // Coins are spent from here on: nothing that follows can turn this into a failure.
    const auto stillOpen = [&] {
        // Compared by id: the user may have opened another mission during a co_await, and this
        // answer must not be entered there.
        const std::optional<Mission> now = openMission();
        return now && now->id() == missionId;
    };
    if (stillOpen()) {
        QCoro::Task<> check = m_deps.open->checkHasLinkInProgressWithPoster(missionId);
        co_await std::move(check);
        // stillOpen() reads members through `this`, so the store has to be checked before it is
        // used again.
        if (!self)
            co_return std::nullopt;
    }
    // Asked again, since the mission may have changed while the check above was awaited.
    if (stillOpen())
        m_deps.open->requestSent(*link);
    // Cleared before the remaining reloads, so that they do not hold back the next request.
    update([](MissionActionsState &s) { s.isLoadingSendRequest = false; });
    startRequestsReload();
    // The copied pointer keeps the service alive during the reload even if the store goes, and
    // nothing below touches a member. A failed reload is dropped, because the request itself has
    // been sent.
    if (const std::shared_ptr<AuthService> auth = m_deps.auth) {
        try {
            QCoro::Task<std::optional<CurrentUser>> reload = auth->reloadCurrentUser();
            co_await std::move(reload);
        } catch (...) {
        }
    }
    co_return std::nullopt;
}

void MissionActionsStore::ratingFormOpened()
{
    update([](MissionActionsState &s) { s.rate = 0; });
}

void MissionActionsStore::starsChosen(int stars)
{
    update([&](MissionActionsState &s) { s.rate = stars; });
}

// An empty text is stored as no review, so the rating is then posted without one.
void MissionActionsStore::reviewWritten(const QString &review)
{
    update(
        [&](MissionActionsState &s) { s.review = review.isEmpty() ? std::nullopt : std::optional<QString>(review); });
}

void MissionActionsStore::ratingPosted()
{
    update([](MissionActionsState &s) { s.rate = 0; });
}

// --- Chat-side actions -------------------------------------------------------------------------------

QCoro::Task<std::optional<QString>> MissionActionsStore::acceptChatTasklorair(QString chatId)
{
    // Passing this test also means that `m_deps.open` exists, which the next lines rely on.
    if (!openMission())
        co_return std::nullopt;
    const std::optional<MissionLink> link = chatActionLink(m_deps.open->state(), chatId);
    if (!link)
        co_return qtTrId("Failure_Something_went_wrong");
    // A status set in the open-mission state goes before the mission's own. Unless it is
    // published, nothing is sent and the empty result reports no failure.
    const MissionStatus status = m_deps.open->state().statusMission.value_or(openMission()->missionStatus());
    if (status != MissionStatus::published)
        co_return std::nullopt;
    const QPointer<MissionActionsStore> self(this);
    begin();
    std::optional<AcceptTasklorist> answer;
    std::exception_ptr failure;
    try {
        QCoro::Task<AcceptTasklorist> accept = m_deps.backend->acceptTasklorist(link->id());
        answer = co_await std::move(accept);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure || !self)
        co_return endOperation(self, failure);

    // Stays empty when no open mission was updated; the map is then left as it is.
    QString shownId;
    if (hasText(answer->requestorUserId())) {
        if (const std::optional<Mission> updated = m_deps.open->workerAccepted(chatId, *answer->requestorUserId()))
            shownId = updated->id();
    } else if (!openMission()) {
        m_deps.open->actionEnded();
    } else {
        // The answer names no worker: the back end's view of the mission is taken instead.
        const QString missionId = openMission()->id();
        QCoro::Task<> reload = reloadOpenMission(missionId);
        co_await std::move(reload);
        if (!self)
            co_return std::nullopt;
        const std::optional<Mission> now = openMission();
        // The mission may have been closed during the reload; the remembered id still lets the map
        // drop it.
        shownId = now ? now->id() : missionId;
        m_deps.open->actionEnded();
    }
    // Taken: no longer offered on the map.
    if (!shownId.isEmpty() && m_deps.mapMissionChange)
        m_deps.mapMissionChange(shownId, std::nullopt);
    // Not waited for, so the result can return while the lists are still loading.
    runActionDetached(reloadChatLists());
    co_return std::nullopt;
}

// Shared path of both drops. `call` gets the link chosen for the chat, since one drop needs the
// link's id and the other the mission's. `accepted` decides whether the open-mission store is
// updated through workerDropped() or missionDropped().
template<typename Call>
QCoro::Task<std::optional<QString>> MissionActionsStore::dropFromChat(QString chatId, Call call, QString failureLog,
                                                                      AcceptedAfterDrop accepted)
{
    if (!openMission())
        co_return std::nullopt;
    const std::optional<MissionLink> link = chatActionLink(m_deps.open->state(), chatId);
    if (!link)
        co_return qtTrId("Failure_Something_went_wrong");
    const QPointer<MissionActionsStore> self(this);
    begin();
    QCoro::Task<BackendCallEnd> end = backendFailureOf(call(*link));
    const BackendCallEnd ended = co_await std::move(end);
    const std::exception_ptr failure = ended.failure;
    // Logged even when the store has gone. With an empty `failureLog` nothing is logged and the
    // text is just returned.
    if (failure) {
        if (!failureLog.isEmpty())
            tasklora::Logger::error(failureLog + missionfailure::textOf(failure));
        co_return endOperation(self, failure);
    }
    if (!self)
        co_return std::nullopt;
    // An empty result means there is no mission to offer again, and the map is not told.
    const std::optional<Mission> updated
        = accepted == AcceptedAfterDrop::forget ? m_deps.open->workerDropped(chatId) : m_deps.open->missionDropped();
    // Published again: offered on the map once more.
    if (updated && m_deps.mapMissionChange)
        m_deps.mapMissionChange(updated->id(), updated);
    QCoro::Task<> chats = reloadChatLists();
    co_await std::move(chats);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> MissionActionsStore::dropChatTasklorair(QString chatId)
{
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    return dropFromChat(
        chatId, [backend](const MissionLink &link) { return backend->dropTasklorist(link.id()); },
        QStringLiteral("Dropping the worker failed: "), AcceptedAfterDrop::forget);
}

QCoro::Task<std::optional<QString>> MissionActionsStore::dropChatMission(QString chatId)
{
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    // The mission to drop comes from the chat's link; the chat id itself is not sent.
    return dropFromChat(
        chatId, [backend](const MissionLink &link) { return backend->dropMission(link.missionId()); }, QString(),
        AcceptedAfterDrop::keep);
}
