// SPDX-License-Identifier: MIT
#include "other_user_profile_provider.h"

#include "core/services/facade/vx_service_client_service.h"

#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

namespace {

// A failure's own message by the client's rule; none for a failure that carries no text.
std::optional<QString> profileFailureMessage(const std::exception &error)
{
    // Each concrete failure type carries its text in its own way, so each is tried in turn. Any
    // other Failure falls through with no text, while an exception outside the Failure family
    // returns the general text at once.
    std::optional<QString> text;
    if (const auto *server = dynamic_cast<const ServerFailure *>(&error))
        text = server->failureMessage().message;
    else if (const auto *auth = dynamic_cast<const AuthFailure *>(&error))
        text = auth->message();
    else if (const auto *platform = dynamic_cast<const PlatformFailure *>(&error))
        text = platform->message();
    else if (!dynamic_cast<const Failure *>(&error))
        return somethingWentWrongText();
    // An empty text counts as none, so the caller's value_or can fall back to what().
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

OtherUserProfileProvider::OtherUserProfileProvider(std::shared_ptr<VxServiceClientService> backend, QString userId,
                                                   QObject *parent)
    : StateStore<OtherUserProfileState, ViewedUser>(parent), m_backend(std::move(backend)), m_userId(std::move(userId))
{
    // A QCoro task starts eagerly, so the loading state is set before the constructor returns. The
    // returned task is dropped and the load carries on by itself.
    fetchUserProfile(m_userId);
}

OtherUserProfileProvider::~OtherUserProfileProvider() = default;

// The id is taken by value because the coroutine frame must still own it after the caller's
// argument has gone.
QCoro::Task<> OtherUserProfileProvider::fetchUserProfile(QString userId)
{
    QPointer<OtherUserProfileProvider> self(this);
    // A whole new state, not an update: the previous user, the chosen stars, the written review
    // and the old error all go when a load starts.
    setState(OtherUserProfileState{.isLoading = true});

    std::optional<User> user;
    std::optional<QString> error;
    try {
        // The frame's own reference keeps the service alive through the wait, even if this holder
        // is deleted meanwhile.
        const std::shared_ptr<VxServiceClientService> backend = m_backend;
        user = co_await backend->userById(userId);
    } catch (const std::exception &e) {
        tasklora::Logger::error(QStringLiteral("Error fetching other user profile: ") + userId,
                                QString::fromUtf8(e.what()));
        error = profileFailureMessage(e).value_or(QString::fromUtf8(e.what()));
    }
    // The last view may have let go during the wait, and the holder with it. No member may be
    // touched before this check.
    if (!self)
        co_return;
    // The end of loading and its outcome go into one update, so no state says "finished" without
    // the user or the error. Only these fields change, so stars chosen during the load stay.
    self->update([&](OtherUserProfileState &s) {
        s.isLoading = false;
        if (error) {
            s.errorMessage = *error;
        } else {
            s.otherUser = user;
            s.errorMessage.clear();
        }
    });
}

QCoro::Task<std::optional<UserRatingsListResponse>> OtherUserProfileProvider::isUserRated(QString userId)
{
    try {
        const std::shared_ptr<VxServiceClientService> backend = m_backend;
        UserRatingsListResponse ratings = co_await backend->isUserRated(userId);
        co_return ratings;
    } catch (const std::exception &) {
        // Only the parameter is used after the wait, not a member, so this coroutine needs no
        // guard for a deleted holder.
        tasklora::Logger::error(QStringLiteral("Error checking if user is rated: ") + userId);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> OtherUserProfileProvider::rateUser(QString missionId, QString ratedUserId)
{
    QPointer<OtherUserProfileProvider> self(this);
    // An update rather than a fresh state, because the rate and the review read just below must
    // survive.
    update([](OtherUserProfileState &s) { s.isLoading = true; });
    // Both values are read before the wait, so later changes to the form do not alter the rating
    // being sent. A review that was not written is left out of the request instead of being sent
    // as an empty text.
    const int rate = state().rate;
    const std::optional<QString> review = state().review;
    const RatingCreateSchema rating([&](RatingCreateSchemaBuilder &b) {
        b.setRating(rate);
        if (review)
            b.setReview(*review);
    });

    std::optional<QString> result;
    try {
        const std::shared_ptr<VxServiceClientService> backend = m_backend;
        co_await backend->rateUesrMission(missionId, rating, ratedUserId);
    } catch (const std::exception &e) {
        // Shown as it comes: a missing text (or the bare default key) is the translated default.
        result = failureTextOf(e);
        if (result->isEmpty())
            result = somethingWentWrongText();
    }
    // Only the state needs the holder; the result is a local and reaches the caller even when the
    // holder has gone.
    if (self)
        self->update([](OtherUserProfileState &s) { s.isLoading = false; });
    co_return result;
}

void OtherUserProfileProvider::starsChosen(int stars)
{
    update([&](OtherUserProfileState &s) { s.rate = stars; });
}

void OtherUserProfileProvider::reviewWritten(const std::optional<QString> &review)
{
    update([&](OtherUserProfileState &s) { s.review = review; });
}

OtherUserProfiles::OtherUserProfiles(Dependencies dependencies, QObject *parent)
    : ViewedUsers(parent), m_deps(std::move(dependencies))
{
}

OtherUserProfiles::~OtherUserProfiles() = default;

OtherUserProfileProvider *OtherUserProfiles::acquire(const QString &userId, QObject *viewer)
{
    Entry &entry = m_entries[userId];
    // The lookup above creates a missing entry, so a null holder means either a new entry or one
    // whose holder was destroyed elsewhere. Both get a fresh holder, which starts loading in its
    // constructor.
    if (!entry.holder) {
        entry.holder = new OtherUserProfileProvider(m_deps.backend, userId, this);
        entry.viewers.clear();
    }
    // A viewer is entered once however often it acquires, so a single release lets go for it.
    if (viewer && !entry.viewers.contains(viewer))
        entry.viewers.insert(
            viewer, connect(viewer, &QObject::destroyed, this, [this, userId, viewer] { release(userId, viewer); }));
    return entry.holder;
}

void OtherUserProfiles::release(const QString &userId, QObject *viewer)
{
    const auto it = m_entries.find(userId);
    // An unknown user or viewer is ignored, so releasing twice does nothing the second time.
    if (it == m_entries.end() || !it->viewers.contains(viewer))
        return;
    disconnect(it->viewers.take(viewer));
    if (!it->viewers.isEmpty())
        return;
    // Answers still on their way find the holder gone.
    delete it->holder.data();
    // Erased through the iterator, not by userId: a caller may pass a reference to the holder's
    // own id, which was destroyed with the holder above.
    m_entries.erase(it);
}

OtherUserProfileProvider *OtherUserProfiles::existing(const QString &userId) const
{
    // constFind leaves the table as it is, where the [] used by acquire() would add an empty
    // entry.
    const auto it = m_entries.constFind(userId);
    return it == m_entries.cend() ? nullptr : it->holder.data();
}
