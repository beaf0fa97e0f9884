// SPDX-License-Identifier: MIT
// MissionProvider: the operations on missions and requests, the chat-side actions, the seams
// and what QML starts and reads of them.
#include "mission_provider.h"

#include "apps/client/mission/data/mission_repository.h"
#include "apps/client/request/data/request_repository.h"
#include "core/services/auth/auth_service.h"
#include "mission_failure.h"
#include "services/logger/logger.h"

#include <QMimeDatabase>

namespace {

// How a back-end call ended (a task cannot carry an exception_ptr itself).
struct BackendCallEnd {
    std::exception_ptr failure; // null when the call went through
};

// Turns a thrown error into a value, so callers can carry on, and wait again, outside a catch
// block. The answer of the call is dropped; callers that need new data reload it.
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
QCoro::Task<> runOperationDetached(QCoro::Task<> task)
{
    // The task is a parameter and so lives in this coroutine's frame until it ends. Callers
    // discard the returned task, so an exception thrown from here would reach nobody.
    co_await std::move(task);
}

// A text that matches no known category gives no value, and setCategoryWire then clears the
// category.
std::optional<CategoryEnum> formCategoryOfWire(const QString &wireValue)
{
    for (const CategoryEnum &category : CategoryEnum::values()) {
        if (category.wireValue() == wireValue)
            return category;
    }
    return std::nullopt;
}

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// Returns a filtered copy, with the order of the remaining pins unchanged. An id that is not in
// the list changes nothing.
QList<DisplayPinPtr> withoutPinsOf(const QList<DisplayPinPtr> &pins, const QString &id)
{
    QList<DisplayPinPtr> out;
    for (const DisplayPinPtr &pin : pins) {
        if (pin->id != id)
            out << pin;
    }
    return out;
}

// Builds a changed copy; the mission passed in keeps its status.
Mission missionWithStatus(const Mission &mission, MissionStatus status)
{
    return mission.rebuild([&](MissionBuilder &b) { b.setMissionStatus(status); });
}

// Tells QML how adding picked photos ended.
QCoro::Task<> announcePhotosAdded(QPointer<MissionProvider> self, QCoro::Task<> add)
{
    try {
        co_await std::move(add);
    } catch (const MissionOperationError &e) {
        // The provider may have been destroyed while the photo was being prepared, so the pointer
        // is tested before a signal is emitted.
        if (self)
            emit self->photosAddFailed(e.text());
        co_return;
    }
    if (self)
        emit self->photosAdded();
}

} // namespace

// --- Seams ---------------------------------------------------------------------------------------

void MissionProvider::setClock(Clock clock)
{
    // An empty clock makes addMission use the steady clock again.
    m_clock = std::move(clock);
}

void MissionProvider::setReverseGeocoder(ReverseGeocoder geocoder)
{
    m_deps.reverseGeocoder = std::move(geocoder);
}

void MissionProvider::setChatListsReload(Reload reload)
{
    m_deps.chatListsReload = std::move(reload);
}

// Failures end in the log. The chat action before this has already gone through and must not look
// failed because a list could not be refreshed.
QCoro::Task<> MissionProvider::reloadChatLists()
{
    // The copy keeps the callable and its captures alive while its task runs, even if
    // setChatListsReload replaces the member in the meantime.
    const Reload reload = m_deps.chatListsReload;
    if (!reload)
        co_return;
    try {
        QCoro::Task<> running = reload();
        co_await std::move(running);
    } catch (...) {
        tasklora::Logger::error(QStringLiteral("Failed to reload the chat lists: ")
                                + missionfailure::textOf(std::current_exception()));
    }
}

// Loads the first page again at the current page size. The text is held as a bare pointer across
// the wait, so it must outlive the load; the callers here pass string literals.
QCoro::Task<> MissionProvider::reloadMyMissionsLogged(const char *after)
{
    const qint64 pageSize = state().missionListpageSize;
    try {
        QCoro::Task<> load = getMyMissions(0, pageSize);
        co_await std::move(load);
    } catch (const MissionOperationError &e) {
        tasklora::Logger::error(QStringLiteral("Reloading my missions after ") + QLatin1String(after)
                                + QStringLiteral(" failed: ") + e.text());
    }
}

// Starts the reload without waiting, so the operation that calls this can finish first.
void MissionProvider::startReloadMyMissions(const char *after)
{
    runOperationDetached(reloadMyMissionsLogged(after));
}

std::optional<QString> MissionProvider::endOperation(const Ticket &guard, std::exception_ptr failure,
                                                     OperationFlag flag)
{
    // The state is reached through the ticket and only while it is valid, since the provider can
    // be gone when a waiting operation resumes. Only the flag that belongs to the operation is
    // cleared.
    if (guard.valid()) {
        guard.self->update([&](MissionState &s) {
            if (flag == OperationFlag::isLoading)
                s.isLoading = false;
            else
                s.isLoadingSendRequest = false;
        });
    }
    // A failure text is returned even when the ticket has ended. A null failure means success and
    // gives no text.
    if (!failure)
        return std::nullopt;
    return missionfailure::textOf(failure);
}

// --- Mission and request operations --------------------------------------------------------------

QCoro::Task<std::optional<QString>> MissionProvider::deleteMission(QString missionId)
{
    const Ticket guard = ticket();
    update([](MissionState &s) { s.isLoading = true; });
    QCoro::Task<BackendCallEnd> call = backendFailureOf(missionRepository()->deleteMission(missionId));
    const std::exception_ptr failure = (co_await std::move(call)).failure;
    // The reload is awaited before endOperation, so the loading state lasts until it has ended.
    if (!failure && guard.valid()) {
        // The mission is gone: a failed reload is logged, not reported as a failed delete.
        QCoro::Task<> reload = reloadMyMissionsLogged("deleting a mission");
        co_await std::move(reload);
    }
    co_return endOperation(guard, failure);
}

QCoro::Task<std::optional<QString>> MissionProvider::completeMission(QString missionId)
{
    const Ticket guard = ticket();
    update([](MissionState &s) { s.isLoading = true; });
    // Nothing is reloaded here and the mission in the state is left as it is; only the outcome is
    // returned.
    QCoro::Task<BackendCallEnd> call = backendFailureOf(missionRepository()->completeMission(missionId));
    const std::exception_ptr failure = (co_await std::move(call)).failure;
    co_return endOperation(guard, failure);
}

QCoro::Task<std::optional<QString>> MissionProvider::rateUserMission()
{
    if (!state().mission)
        co_return std::nullopt;
    const Ticket guard = ticket();
    update([](MissionState &s) { s.isLoading = true; });
    const Mission mission = *state().mission;
    // Without an accepted worker there is nobody to rate. The loading state set above still has to
    // be cleared, so this exit goes through endOperation too.
    if (!mission.acceptedUser())
        co_return endOperation(guard, nullptr);
    const RatingCreateSchema rating(
        [&](RatingCreateSchemaBuilder &b) { b.setRating(state().rate).setReview(state().review); });
    QCoro::Task<BackendCallEnd> call
        = backendFailureOf(missionRepository()->rateUesrMission(mission.id(), rating, mission.acceptedUser()->id()));
    const std::exception_ptr failure = (co_await std::move(call)).failure;
    // The rating is stored by now. Both reloads run detached, and neither can change the returned
    // outcome.
    if (!failure && guard.valid()) {
        startReloadMyMissions("rating a worker");
        if (const Reload reload = m_deps.ratingsReload) {
            // The callable is passed as an argument and not captured. Arguments are kept in the
            // coroutine's frame, while captures would be destroyed with this lambda at the end of
            // the block, before the task is done.
            auto run = [](Reload r) -> QCoro::Task<> {
                try {
                    QCoro::Task<> running = r();
                    co_await std::move(running);
                } catch (...) {
                    tasklora::Logger::error(QStringLiteral("Failed to reload the ratings: ")
                                            + missionfailure::textOf(std::current_exception()));
                }
            };
            runOperationDetached(run(reload));
        }
    }
    co_return endOperation(guard, failure);
}

// Takes a callable and not a running task, so that nothing is sent until the mission has been
// checked and the loading state is set. Its answer may have any type, since backendFailureOf drops
// it.
template<typename Call>
QCoro::Task<std::optional<QString>> MissionProvider::callThenReloadMission(Call call, ChatListsAfter chats)
{
    if (!state().mission)
        co_return std::nullopt;
    const Ticket guard = ticket();
    update([](MissionState &s) { s.isLoading = true; });
    QCoro::Task<BackendCallEnd> end = backendFailureOf(call());
    const BackendCallEnd ended = co_await std::move(end);
    const std::exception_ptr failure = ended.failure;
    if (failure || !guard.valid())
        co_return endOperation(guard, failure);
    // The call went through; a closed mission is simply not reloaded.
    if (state().mission) {
        QCoro::Task<std::optional<Mission>> reload = getMission(state().mission->id());
        co_await std::move(reload);
        // After the ticket has ended there is no flag left to clear and no failure to report, so
        // this returns directly.
        if (!guard.valid())
            co_return std::nullopt;
    }
    // The lists are awaited here, so the loading state also covers their reload.
    if (chats == ChatListsAfter::reload) {
        QCoro::Task<> lists = reloadChatLists();
        co_await std::move(lists);
    }
    co_return endOperation(guard, nullptr);
}

QCoro::Task<std::optional<QString>> MissionProvider::acceptMissionLink(QString linkId)
{
    // The id is captured by value. The provider pointer is used when the lambda is called, which
    // happens before the first wait.
    return callThenReloadMission([this, linkId] { return missionRepository()->acceptMissionLink(linkId); },
                                 ChatListsAfter::reload);
}

QCoro::Task<std::optional<QString>> MissionProvider::rejectLink(QString linkId)
{
    return callThenReloadMission([this, linkId] { return requestRepository()->rejectLink(linkId); },
                                 ChatListsAfter::reload);
}

// Takes a mission id, unlike the two operations above, which take a link id. The chat lists are
// left as they are.
QCoro::Task<std::optional<QString>> MissionProvider::removeRequest(QString missionId)
{
    return callThenReloadMission([this, missionId] { return requestRepository()->removeRequest(missionId); },
                                 ChatListsAfter::keep);
}

QCoro::Task<std::optional<QString>> MissionProvider::requestLinkMission(QString introductionMessage,
                                                                        std::optional<Decimal> price)
{
    // A second press while a request is on its way is ignored, which keeps the same request from
    // spending coins twice.
    if (!state().mission || state().isLoadingSendRequest)
        co_return std::nullopt;
    // The id is remembered because another mission may be open when the answer arrives.
    const QString missionId = state().mission->id();
    const Ticket guard = ticket();
    update([](MissionState &s) { s.isLoadingSendRequest = true; });
    std::optional<MissionLink> link;
    std::exception_ptr failure;
    try {
        QCoro::Task<MissionLink> send = missionRepository()->requestLinkMission(introductionMessage, missionId, price);
        link = co_await std::move(send);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure || !guard.valid())
        co_return endOperation(guard, failure, OperationFlag::isLoadingSendRequest);
    // Coins are spent from here on: nothing that follows can turn this into a failure.
    const bool stillOpen = state().mission && state().mission->id() == missionId;
    // The check runs before the update below, so the link from the answer is written last and
    // stands, whatever the check has stored.
    if (stillOpen) {
        QCoro::Task<> check = checkHasLinkInProgressWithPoster(missionId);
        co_await std::move(check);
        if (!guard.valid())
            co_return std::nullopt;
    }
    update([&](MissionState &s) {
        // The link is stored only if its mission is still the open one. If another has been
        // opened, just the sending flag is cleared.
        if (s.mission && s.mission->id() == missionId)
            s.hasLinkMission = link;
        s.isLoadingSendRequest = false;
    });
    // Sending the request spent coins, so the signed-in user is loaded again. An error here is
    // swallowed, because the request itself stands.
    if (const std::shared_ptr<AuthService> auth = m_deps.auth) {
        try {
            QCoro::Task<std::optional<CurrentUser>> reload = auth->reloadCurrentUser();
            co_await std::move(reload);
        } catch (...) {
        }
    }
    co_return std::nullopt;
}

void MissionProvider::setRate(int rate)
{
    update([&](MissionState &s) { s.rate = rate; });
}

void MissionProvider::setReview(std::optional<QString> review)
{
    update([&](MissionState &s) { s.review = std::move(review); });
}

// --- Chat-side actions -------------------------------------------------------------------------------

std::optional<MissionLink> MissionProvider::findChatMissionLink(const QString &chatId) const
{
    // The requests loaded for the mission are searched first, then the current user's own request
    // on it. A link without a chat id does not match.
    if (state().missionRequestLinks) {
        for (const MissionLink &link : *state().missionRequestLinks) {
            if (link.chatId() == chatId)
                return link;
        }
    }
    if (state().mission) {
        const std::optional<MissionLink> &own = state().mission->currentUserRequestLink();
        if (own && own->chatId() == chatId)
            return own;
    }
    return std::nullopt;
}

// Finds the link that accepting or dropping in a chat acts on. No value means that none belongs to
// this chat, and the callers then report a failure without sending anything.
std::optional<MissionLink> MissionProvider::chatActionLink(const QString &chatId) const
{
    if (std::optional<MissionLink> link = findChatMissionLink(chatId))
        return link;
    // The worker's own request stands in only when it is this mission's and this chat's:
    // another worker's link must never be acted on.
    const std::optional<MissionLink> &fallback = state().hasLinkMission;
    // A request that has no chat yet is allowed. With mission m1 open, a stored link of m1 without
    // a chat is used, while a link of m2, or one of m1 with another chat, is refused.
    if (fallback && state().mission && fallback->missionId() == state().mission->id()
        && (!hasText(fallback->chatId()) || fallback->chatId() == chatId))
        return fallback;
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> MissionProvider::acceptChatTasklorair(QString chatId)
{
    if (!state().mission)
        co_return std::nullopt;
    const std::optional<MissionLink> link = chatActionLink(chatId);
    if (!link)
        co_return qtTrId("Failure_Something_went_wrong");
    // A status set by an earlier accept or drop takes precedence over the one in the mission. If
    // the mission is not published there is nothing to accept, and the call ends quietly without a
    // request.
    const MissionStatus status = state().statusMission.value_or(state().mission->missionStatus());
    if (status != MissionStatus::published)
        co_return std::nullopt;
    const Ticket guard = ticket();
    update([](MissionState &s) { s.isLoading = true; });
    std::optional<AcceptTasklorist> answer;
    std::exception_ptr failure;
    try {
        QCoro::Task<AcceptTasklorist> accept = missionRepository()->acceptTasklorist(link->id());
        answer = co_await std::move(accept);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure || !guard.valid())
        co_return endOperation(guard, failure);

    // When the answer names the worker, the state is changed here without a reload. The answer is
    // present at this point, because a failure has already returned.
    if (hasText(answer->requestorUserId())) {
        update([&](MissionState &s) {
            std::optional<Mission> updated;
            if (s.mission)
                updated = missionWithStatus(*s.mission, MissionStatus::inProgress);
            QMap<QString, std::optional<QString>> accepted = s.acceptedTaskloristPerChat;
            // One worker is accepted per mission, so the entries of its other chats go first. This
            // chat may be among them and is therefore inserted afterwards: c1 with u1 becomes c2
            // with u2 when c2 is accepted.
            for (const MissionLink &other : s.missionRequestLinks.value_or(QList<MissionLink>())) {
                if (hasText(other.chatId()))
                    accepted.remove(*other.chatId());
            }
            accepted.insert(chatId, answer->requestorUserId());
            // A mission in progress no longer belongs among the map's missions, which getMissions
            // limits to published ones for a signed-in user.
            if (updated)
                s.allMissionList = withoutPinsOf(s.allMissionList, updated->id());
            // If the mission was closed during the request, this writes back the empty value it
            // already had.
            s.mission = updated;
            s.statusMission = MissionStatus(MissionStatus::inProgress);
            s.acceptedTaskloristPerChat = std::move(accepted);
            s.isLoading = false;
        });
    } else if (!state().mission) {
        update([](MissionState &s) { s.isLoading = false; });
    } else {
        // The answer names no worker: the back end's view of the mission is taken instead.
        const QString missionId = state().mission->id();
        QCoro::Task<std::optional<Mission>> reload = getMission(missionId);
        co_await std::move(reload);
        if (!guard.valid())
            co_return std::nullopt;
        update([&](MissionState &s) {
            // The reloaded mission gives the id; if the state holds none after the reload, the id
            // remembered before it is used.
            s.allMissionList = withoutPinsOf(s.allMissionList, s.mission ? s.mission->id() : missionId);
            s.isLoading = false;
        });
    }
    // The accept is complete, so the chat lists are refreshed in the background. reloadChatLists
    // logs its own failures.
    runOperationDetached(reloadChatLists());
    co_return std::nullopt;
}

// The common part of both drops. The callable receives the whole link because one request needs
// the link's id and the other its mission's id.
template<typename Call>
QCoro::Task<std::optional<QString>> MissionProvider::dropFromChat(QString chatId, Call call, QString failureLog,
                                                                  AcceptedAfterDrop accepted)
{
    if (!state().mission)
        co_return std::nullopt;
    const std::optional<MissionLink> link = chatActionLink(chatId);
    if (!link)
        co_return qtTrId("Failure_Something_went_wrong");
    const Ticket guard = ticket();
    update([](MissionState &s) { s.isLoading = true; });
    QCoro::Task<BackendCallEnd> end = backendFailureOf(call(*link));
    const BackendCallEnd ended = co_await std::move(end);
    const std::exception_ptr failure = ended.failure;
    if (failure) {
        // An empty log text means that the failure is not logged here; the caller gets it either
        // way.
        if (!failureLog.isEmpty())
            tasklora::Logger::error(failureLog + missionfailure::textOf(failure));
        co_return endOperation(guard, failure);
    }
    if (!guard.valid())
        co_return std::nullopt;
    // Reverses what accepting did: the mission is published again and its pin returns to the map's
    // missions.
    update([&](MissionState &s) {
        std::optional<Mission> updated;
        if (s.mission)
            updated = missionWithStatus(*s.mission, MissionStatus::published);
        if (updated) {
            // Any pin the mission still has is removed first, so it cannot appear twice. The new
            // one goes to the end of the list.
            QList<DisplayPinPtr> pins = withoutPinsOf(s.allMissionList, updated->id());
            pins << DisplayPinFromMission(*updated);
            s.allMissionList = std::move(pins);
        }
        // Only this chat's accepted worker is forgotten; entries of other chats stay.
        if (accepted == AcceptedAfterDrop::forget) {
            QMap<QString, std::optional<QString>> perChat = s.acceptedTaskloristPerChat;
            perChat.remove(chatId);
            s.acceptedTaskloristPerChat = std::move(perChat);
        }
        s.mission = updated;
        s.statusMission = MissionStatus(MissionStatus::published);
        s.isLoading = false;
    });
    // The loading state is already cleared, but the returned outcome waits until the chat lists
    // have been reloaded.
    QCoro::Task<> chats = reloadChatLists();
    co_await std::move(chats);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> MissionProvider::dropChatTasklorair(QString chatId)
{
    return dropFromChat(
        chatId, [this](const MissionLink &link) { return missionRepository()->dropTasklorist(link.id()); },
        QStringLiteral("Dropping the worker failed: "), AcceptedAfterDrop::forget);
}

QCoro::Task<std::optional<QString>> MissionProvider::dropChatMission(QString chatId)
{
    return dropFromChat(
        chatId, [this](const MissionLink &link) { return missionRepository()->dropMission(link.missionId()); },
        QString(), AcceptedAfterDrop::keep);
}

// --- For QML ---------------------------------------------------------------------------------------------

QString MissionProvider::categoryWire() const
{
    return state().category ? state().category->wireValue() : QString();
}

void MissionProvider::setCategoryWire(const QString &wireValue)
{
    setCategory(formCategoryOfWire(wireValue));
}

// Zero stands for a form without a place. It is also a real coordinate, so the value alone does
// not show whether a place is set.
double MissionProvider::placeLatitude() const
{
    return state().geolocationExpand ? state().geolocationExpand->latitude().toDouble() : 0.0;
}

double MissionProvider::placeLongitude() const
{
    return state().geolocationExpand ? state().geolocationExpand->longitude().toDouble() : 0.0;
}

// An empty text field means that there is no review, so it is stored as no value and not as an
// empty one.
void MissionProvider::setReviewText(const QString &review)
{
    setReview(review.isEmpty() ? std::nullopt : std::optional<QString>(review));
}

// Gives QML the picture as a data URL, such as "data:image/png;base64," followed by the encoded
// bytes. A position outside the list gives an empty text.
QString MissionProvider::photoThumbnailSource(int index) const
{
    if (index < 0 || index >= state().photoThumbnails.size())
        return {};
    const QByteArray &bytes = state().photoThumbnails.at(index);
    QString type;
    // The type comes from the upload at the same position. If there is none, or it names no type,
    // it is worked out from the bytes.
    if (state().photosUploads && index < state().photosUploads->size())
        type = state().photosUploads->at(index)->contentType;
    if (type.isEmpty())
        type = QMimeDatabase().mimeTypeForData(bytes).name();
    return QStringLiteral("data:") + type + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
}

void MissionProvider::report(const QString &operation, QCoro::Task<std::optional<QString>> task)
{
    // The lambda captures nothing: the pointer, the name and the task are arguments and so stay in
    // the coroutine's frame after this method returns.
    auto run = [](QPointer<MissionProvider> self, QString name,
                  QCoro::Task<std::optional<QString>> running) -> QCoro::Task<> {
        const std::optional<QString> failure = co_await std::move(running);
        if (!self)
            co_return;
        // No text means success, and that includes an operation that returned early because it had
        // nothing to do.
        if (failure)
            emit self->operationFailed(name, *failure);
        else
            emit self->operationSucceeded(name);
    };
    runOperationDetached(run(this, operation, std::move(task)));
}

void MissionProvider::startAddPhoto(const QString &file)
{
    runOperationDetached(announcePhotosAdded(this, addPhotoFromXFile(file)));
}

void MissionProvider::startLocationFromCoordinates(double latitude, double longitude)
{
    // No signal follows, because the outcome shows in the state: the address found or, failing
    // that, the coordinates.
    runOperationDetached(updateLocationFromCoordinates(latitude, longitude));
}

void MissionProvider::startAddMission()
{
    auto run = [](QPointer<MissionProvider> self) -> QCoro::Task<> {
        AddMissionResult result;
        try {
            // This runs before the first wait, while the provider is certain to exist. After the
            // wait the pointer has to be tested again.
            QCoro::Task<AddMissionResult> add = self->addMission();
            result = co_await std::move(add);
        } catch (const MissionOperationError &e) {
            if (self)
                emit self->missionAddFailed(e.text());
            co_return;
        }
        if (!self)
            co_return;
        // A mission whose photos were not uploaded still counts as added; the notice carries the
        // message about them.
        if (!result.created())
            emit self->missionAddRefused();
        else
            emit self->missionAdded(result.mission ? result.mission->id() : QString(),
                                    result.notice.value_or(QString()));
    };
    runOperationDetached(run(this));
}

void MissionProvider::startUpdateMission()
{
    // A second press while a save runs is ignored, with no outcome of its own.
    if (m_isUpdating)
        return;
    // updateMission needs a mission to save, so a missing one is reported at once under the same
    // operation name as a failed save.
    if (!state().mission) {
        emit operationFailed(QStringLiteral("updateMission"), qtTrId("Failure_Something_went_wrong"));
        return;
    }
    // The mission is passed by value, so the save keeps its own copy if the form changes or closes
    // meanwhile.
    report(QStringLiteral("updateMission"), updateMission(*state().mission));
}

void MissionProvider::startRateUserMission()
{
    report(QStringLiteral("rateUserMission"), rateUserMission());
}

// The operation takes its id by value, so the running task does not depend on the text QML passed
// in.
void MissionProvider::startAcceptMissionLink(const QString &linkId)
{
    report(QStringLiteral("acceptMissionLink"), acceptMissionLink(linkId));
}

void MissionProvider::startAcceptChatTasklorair(const QString &chatId)
{
    report(QStringLiteral("acceptChatTasklorair"), acceptChatTasklorair(chatId));
}
