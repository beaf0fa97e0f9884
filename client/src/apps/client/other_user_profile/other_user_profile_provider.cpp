// SPDX-License-Identifier: MIT
#include "other_user_profile_provider.h"

#include "community_repository.h"

#include "apps/client/community/signed_in_user.h"
#include "services/failures/failure_text.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QHash>
#include <QPointer>

namespace {

// Holds one viewed user's record together with the rate and review being prepared, and sends that
// rating. Live holders are found through a static table of weak pointers, so views of the same
// user share one object without the table keeping it alive. A load starts in the constructor and
// again when another user signs in. Loading and rating capture m_epoch before suspending and apply
// their result only if no restart happened since.
QHash<QString, std::weak_ptr<OtherUserProfileProvider>> &profileHolders()
{
    static QHash<QString, std::weak_ptr<OtherUserProfileProvider>> holders;
    return holders;
}

// A failure's own message by the client's rule; none for a failure that carries no text.
std::optional<QString> profileFailureMessage(const std::exception &error)
{
    // The order of checks decides the outcome: the three kinds with a text of their own come
    // first, then any other Failure yields none, and an exception that is no Failure gets the
    // general text. An empty text counts as none, so the caller can fall back to what().
    std::optional<QString> text;
    if (const auto *server = dynamic_cast<const ServerFailure *>(&error))
        text = server->failureMessage().message;
    else if (const auto *auth = dynamic_cast<const AuthFailure *>(&error))
        text = auth->message();
    else if (const auto *platform = dynamic_cast<const PlatformFailure *>(&error))
        text = platform->message();
    else if (!dynamic_cast<const Failure *>(&error))
        return somethingWentWrongText();
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

OtherUserProfileProvider::OtherUserProfileProvider(RepositoryReader repository, QString userId, SignedInUser *user,
                                                   QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_userId(std::move(userId)),
      m_user(user ? user : SignedInUser::fromLocator(this))
{
    m_user->setParent(this);
    connect(m_user, &SignedInUser::changed, this, &OtherUserProfileProvider::restart);
    // The user must be set and connected before this line: the load begins running here, and a
    // user change during it has to reach restart().
    fetchUserProfile(m_userId);
}

OtherUserProfileProvider::~OtherUserProfileProvider() = default;

std::shared_ptr<OtherUserProfileProvider> OtherUserProfileProvider::acquire(const QString &userId)
{
    // Reusing a live holder shares its loaded record and draft rating, and avoids a second request
    // for the same user.
    if (std::shared_ptr<OtherUserProfileProvider> live = existing(userId))
        return live;
    auto holder = std::make_shared<OtherUserProfileProvider>(
        [] { return Locator::instance().get<CommunityRepository>(); }, userId, nullptr);
    profileHolders().insert(userId, holder);
    return holder;
}

std::shared_ptr<OtherUserProfileProvider> OtherUserProfileProvider::existing(const QString &userId)
{
    QHash<QString, std::weak_ptr<OtherUserProfileProvider>> &holders = profileHolders();
    const auto it = holders.find(userId);
    if (it == holders.end())
        return nullptr;
    // Locking once and testing the result avoids a gap between check and use: the returned pointer
    // itself keeps the holder alive. An expired entry is removed here, when its user is next
    // looked up.
    std::shared_ptr<OtherUserProfileProvider> live = it->lock();
    if (!live)
        holders.erase(it);
    return live;
}

void OtherUserProfileProvider::setState(OtherUserProfileState next)
{
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit stateChanged();
}

// Another signed-in user: nothing of the previous answers is kept, and the record is read again.
void OtherUserProfileProvider::restart()
{
    // Raised before the state is cleared and the new load begins, so that load takes the new epoch
    // while older requests fail their check.
    ++m_epoch;
    setState(OtherUserProfileState{});
    // With nobody signed in the state stays at its initial value and no request is sent; the next
    // sign-in brings another restart.
    if (!m_user->id().isEmpty())
        fetchUserProfile(m_userId);
}

QCoro::Task<> OtherUserProfileProvider::fetchUserProfile(QString userId)
{
    QPointer<OtherUserProfileProvider> self(this);
    const quint64 epoch = m_epoch;
    // The state is replaced as a whole rather than copied, so an earlier record, rate and review
    // do not survive a reload.
    setState(OtherUserProfileState{std::nullopt, 0, std::nullopt, true, QString()});

    std::optional<User> user;
    std::optional<QString> error;
    try {
        const std::shared_ptr<CommunityRepository> repository = m_repository();
        user = co_await repository->getUserById(userId);
    } catch (const std::exception &e) {
        tasklora::Logger::error(QStringLiteral("Error fetching other user profile: ") + userId,
                                QString::fromUtf8(e.what()));
        // The text falls back in steps: the failure's own message if it has one, otherwise the
        // exception's what().
        error = profileFailureMessage(e).value_or(QString::fromUtf8(e.what()));
    }
    if (!self || self->m_epoch != epoch)
        co_return;
    OtherUserProfileState next = self->m_state;
    next.isLoading = false;
    if (error) {
        next.errorMessage = *error;
    } else {
        // A successful answer without a record still lands here: otherUser becomes none and
        // errorMessage stays empty, which differs from a failed load.
        next.otherUser = user;
        next.errorMessage.clear();
    }
    self->setState(std::move(next));
}

QCoro::Task<std::optional<UserRatingsListResponse>> OtherUserProfileProvider::isUserRated(QString userId)
{
    try {
        const std::shared_ptr<CommunityRepository> repository = m_repository();
        UserRatingsListResponse ratings = co_await repository->isUserRated(userId);
        co_return ratings;
    } catch (const std::exception &) {
        // No QPointer is needed in this method, since nothing after the wait touches the object:
        // only the local id and the static logger are used.
        tasklora::Logger::error(QStringLiteral("Error checking if user is rated: ") + userId);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> OtherUserProfileProvider::rateUser(QString missionId, QString ratedUserId)
{
    QPointer<OtherUserProfileProvider> self(this);
    const quint64 epoch = m_epoch;
    {
        OtherUserProfileState next = m_state;
        next.isLoading = true;
        setState(std::move(next));
    }
    // Rate and review are copied into the request before it is sent, so edits made while it is
    // under way do not alter what is submitted.
    const int rate = m_state.rate;
    const std::optional<QString> review = m_state.review;
    const RatingCreateSchema rating([&](RatingCreateSchemaBuilder &b) {
        b.setRating(rate);
        // The review is set only when there is one; otherwise the builder's review is left
        // untouched.
        if (review)
            b.setReview(*review);
    });

    std::optional<QString> result;
    try {
        const std::shared_ptr<CommunityRepository> repository = m_repository();
        co_await repository->rateUesrMission(missionId, rating, ratedUserId);
    } catch (const std::exception &e) {
        // Shown as it comes: a missing text (or the bare default key) is the translated default.
        result = failureTextOf(e);
        if (result->isEmpty())
            result = somethingWentWrongText();
    }
    // Only the loading flag depends on the holder still being current. The result is returned in
    // any case, so the awaiting caller learns the outcome even after a restart or after the holder
    // is gone.
    if (self && self->m_epoch == epoch) {
        OtherUserProfileState next = self->m_state;
        next.isLoading = false;
        self->setState(std::move(next));
    }
    co_return result;
}

void OtherUserProfileProvider::setRate(int rate)
{
    OtherUserProfileState next = m_state;
    next.rate = rate;
    setState(std::move(next));
}

void OtherUserProfileProvider::setReview(const std::optional<QString> &review)
{
    OtherUserProfileState next = m_state;
    next.review = review;
    setState(std::move(next));
}
