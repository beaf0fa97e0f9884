// SPDX-License-Identifier: MIT
#include "other_user_profile_model.h"

#include "other_user_profile_provider.h"
#include "user_review_list_model.h"

#include "core/links/community_routes.h"
#include "core/links/open_mission_source.h"
#include "core/links/reported_users_lookup.h"
#include "core/router/default_router.h"
#include "core/router/route_location.h"
#include "core/scope/user_scope.h"
#include "services/locator/locator.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Gathers what a profile view shows from three sources: the viewed user's holder, the open mission
// and the ratings that user received. `attach` ties the model to the holder of the current user
// id, and `load` then reads user, mission and ratings in that order, giving up once a newer load
// has started or the model is gone. The getters compute from this state on each call, so `changed`
// tells a view to read them again. `postAsync` announces the outcome of a sent rating with
// `ratingDone`; the view answers with `finishRating`, which closes the profile after a success.
QString userPhotoPath(const QString &userId, const QString &photoId)
{
    return QStringLiteral("users/") + userId + QStringLiteral("/photo/") + photoId + QStringLiteral("/download");
}

QString galleryItemPath(const QString &userId, const QString &fileId)
{
    return QStringLiteral("users/") + userId + QStringLiteral("/work-gallery/") + fileId + QStringLiteral("/download");
}

} // namespace

OtherUserProfileModel::OtherUserProfileModel(QObject *parent)
    : QObject(parent), m_missions(OpenMissionSource::instance()), m_profiles(this,
                                                                             {.changed = {},
                                                                              .replaced =
                                                                                  [this] {
                                                                                      // The gone scope took the viewed
                                                                                      // user's holder with it.
                                                                                      attach();
                                                                                      // Emitted after `attach`, so views reading again
                                                                                      // already get the new holder's state.
                                                                                      emit changed();
                                                                                  },
                                                                              .find = {}}),
      m_reported(this, [this] { emit changed(); }), m_reviews(new UserReviewListModel(this)),
      m_scope(this, ScopedStore<UserScope, &UserScope::userReloaded>::Follow{})
{
    // Reads the scope on each call, so a change of sign-in is seen at once; without a scope the id
    // is empty, which `ratedBy` takes as nobody signed in.
    m_signedInUser = [this] { return m_scope ? m_scope->userId() : QString(); };
    if (m_missions)
        connect(m_missions.data(), &OpenMissionSource::stateChanged, this, &OtherUserProfileModel::changed);
}

OtherUserProfileModel::~OtherUserProfileModel() = default;

void OtherUserProfileModel::setUserId(const QString &id)
{
    if (id == m_userId)
        return;
    m_userId = id;
    // Reads `m_userId`, so the new id must be stored first.
    attach();
    emit inputsChanged();
    emit changed();
}

void OtherUserProfileModel::setMissionId(const QString &id)
{
    if (id == m_missionId)
        return;
    m_missionId = id;
    emit inputsChanged();
    // The title and the rating card compare this id with the open mission's, so they can change
    // without a new load.
    emit changed();
}

void OtherUserProfileModel::setFromRequest(bool value)
{
    if (value == m_fromRequest)
        return;
    m_fromRequest = value;
    emit inputsChanged();
}

void OtherUserProfileModel::setReturnRoute(const QString &route)
{
    if (route == m_returnRoute)
        return;
    m_returnRoute = route;
    emit inputsChanged();
}

void OtherUserProfileModel::setMobile(bool value)
{
    if (value == m_mobile)
        return;
    m_mobile = value;
    emit inputsChanged();
}

// The holder of the viewed user; a popup shown for another user starts over.
void OtherUserProfileModel::attach()
{
    if (m_holder) {
        // The old holder must stop signalling before it is released, or its later changes would
        // refresh a view of another user.
        disconnect(m_holder.data(), nullptr, this, nullptr);
        if (m_profiles)
            m_profiles->release(m_holder->userId(), this);
    }
    m_holder = m_userId.isEmpty() || !m_profiles ? nullptr : m_profiles->acquire(m_userId, this);
    if (m_holder)
        connect(m_holder.data(), &OtherUserProfileProvider::stateChanged, this, &OtherUserProfileModel::changed);
    // Before the first `load` there is nothing to redo: setting the user id only picks the holder.
    // Afterwards the desktop popup drops the former user's ratings and loads again.
    if (m_loadStarted && !m_mobile) {
        resetRatingView();
        load();
    }
}

void OtherUserProfileModel::resetRatingView()
{
    m_alreadyRated = false;
    m_ratingRequired = false;
    m_userRatings.reset();
    m_reviews->setItems({});
    emit changed();
}

QString OtherUserProfileModel::currentUserId() const
{
    return m_signedInUser ? m_signedInUser() : QString();
}

std::optional<Mission> OtherUserProfileModel::openMission() const
{
    return m_missions ? m_missions->openMission() : std::nullopt;
}

bool OtherUserProfileModel::loading() const
{
    return m_holder && m_holder->state().isLoading;
}

QString OtherUserProfileModel::errorMessage() const
{
    return m_holder ? m_holder->state().errorMessage : QString();
}

bool OtherUserProfileModel::userFound() const
{
    return m_holder && m_holder->state().otherUser.has_value();
}

QString OtherUserProfileModel::displayName() const
{
    if (!userFound())
        return QString();
    const User &user = *m_holder->state().otherUser;
    const std::optional<QString> fullName = user.fullName();
    // An empty full name counts as missing: with full name "" and login "sam" the result is "sam".
    return fullName && !fullName->isEmpty() ? *fullName : user.login();
}

QString OtherUserProfileModel::login() const
{
    return userFound() ? m_holder->state().otherUser->login() : QString();
}

QString OtherUserProfileModel::about() const
{
    if (!userFound())
        return QString();
    const User &user = *m_holder->state().otherUser;
    return user.bio() ? *user.bio() : user.profile();
}

QString OtherUserProfileModel::photoPath() const
{
    if (!userFound())
        return QString();
    const User &user = *m_holder->state().otherUser;
    const std::optional<QString> photo = user.photoId();
    return photo && !photo->isEmpty() ? userPhotoPath(user.id(), *photo) : QString();
}

bool OtherUserProfileModel::verified() const
{
    return userFound() && m_holder->state().otherUser->accountVerification();
}

QStringList OtherUserProfileModel::galleryPaths() const
{
    QStringList paths;
    if (!userFound())
        return paths;
    const User &user = *m_holder->state().otherUser;
    const auto gallery = user.workGallery();
    if (!gallery)
        return paths;
    for (const MediaStorableFile &file : *gallery) {
        // With 11 files the desktop popup lists the first 8 and the mobile page all 11.
        if (!m_mobile && paths.size() >= desktopGalleryLimit)
            break;
        paths << galleryItemPath(user.id(), file.fileId());
    }
    return paths;
}

QString OtherUserProfileModel::titleKeyFor(const std::optional<Mission> &openMission, const QString &missionId,
                                           const QString &userId)
{
    // If user A posted the open mission 7 and the profile belongs to mission 7, viewing B gives
    // the requester's title and viewing A the poster's. Without an open mission, or with an empty
    // user id, the poster's title stands.
    const bool requester = openMission && openMission->id() == missionId && !userId.isEmpty()
        && openMission->proposalUser().id() != userId;
    return requester ? QStringLiteral("mission_Requester_Information") : QStringLiteral("mission_Poster_Information");
}

QString OtherUserProfileModel::titleKey() const
{
    return titleKeyFor(openMission(), m_missionId, m_userId);
}

QString OtherUserProfileModel::missionTitle() const
{
    // While a load runs the source may still hold the previous mission, so its title is held back.
    if (!m_missions || m_missions->isLoading())
        return QString();
    const std::optional<Mission> mission = openMission();
    return mission ? mission->title() : QString();
}

int OtherUserProfileModel::totalReviews() const
{
    return m_userRatings ? int(m_userRatings->total()) : 0;
}

bool OtherUserProfileModel::ratingCardRule(bool alreadyRated, bool ratingsLoaded,
                                           const std::optional<Mission> &openMission, const QString &missionId)
{
    if (alreadyRated || !ratingsLoaded || !openMission)
        return false;
    return openMission->id() == missionId && openMission->missionStatus() == MissionStatus::done;
}

bool OtherUserProfileModel::ratingCardVisible() const
{
    return ratingCardRule(m_alreadyRated, m_userRatings.has_value(), openMission(), m_missionId);
}

int OtherUserProfileModel::rate() const
{
    return m_holder ? m_holder->state().rate : 0;
}

bool OtherUserProfileModel::reportDisabled() const
{
    return m_reported && m_reported->hasReported(m_userId);
}

QSizeF OtherUserProfileModel::popupSize(qreal windowWidth, qreal windowHeight)
{
    // A 1600 by 1000 window gives 960 by 850; a 1000 by 600 one would give 600 by 510 and is
    // raised to 800 by 600.
    return {std::clamp(windowWidth * 0.6, 800.0, 1200.0), std::clamp(windowHeight * 0.85, 600.0, 900.0)};
}

bool OtherUserProfileModel::ratedBy(const std::optional<UserRatingsListResponse> &ratings,
                                    const QString &signedInUserId)
{
    // An empty id must not be compared, or it could match an item whose rater id is empty.
    if (!ratings || signedInUserId.isEmpty())
        return false;
    const QList<UserRatingItem> items = ratings->items();
    return std::any_of(items.cbegin(), items.cend(),
                       [&](const UserRatingItem &item) { return item.ratingById() == signedInUserId; });
}

void OtherUserProfileModel::load()
{
    m_loadStarted = true;
    loadUserData();
}

QCoro::Task<> OtherUserProfileModel::loadUserData()
{
    QPointer<OtherUserProfileModel> self(this);
    // Taken before the holder check, so a load started without a user still outdates one that is
    // running.
    const LatestRequest::Ticket ticket = m_loads.start();
    QPointer<OtherUserProfileProvider> holder = m_holder;
    if (!holder)
        co_return;
    // Copies, because the setters may change both ids while a request is suspended.
    const QString userId = m_userId;
    const QString missionId = m_missionId;

    co_await holder->fetchUserProfile(userId);
    // `self` is tested first: the next check reads a member and would touch a destroyed model.
    if (!self || !self->m_loads.isCurrent(ticket) || !holder)
        co_return;
    QPointer<OpenMissionSource> missions = self->m_missions;
    if (missions) {
        const std::optional<Mission> open = missions->openMission();
        // The desktop panel's mission shows at once and is read again behind it.
        if (self->m_mobile || !open || open->id() != missionId) {
            QCoro::Task<std::optional<Mission>> load = missions->getMission(missionId);
            co_await std::move(load);
        } else {
            QCoro::Task<std::optional<Mission>> reopening = missions->reopenMission(missionId);
            co_await std::move(reopening);
        }
    }
    if (!self || !self->m_loads.isCurrent(ticket) || !holder)
        co_return;
    std::optional<UserRatingsListResponse> ratings = co_await holder->isUserRated(userId);
    // The holder is no longer needed from here on, so its loss does not discard the ratings.
    if (!self || !self->m_loads.isCurrent(ticket))
        co_return;
    // A failed lookup stores no value here, which also turns `ratingsLoaded` false and the review
    // total to 0.
    self->m_userRatings = ratings;
    self->m_reviews->setItems(ratings ? ratings->items() : QList<UserRatingItem>{});
    // A failed lookup hides the card for this visit.
    self->m_alreadyRated = ratedBy(ratings, self->currentUserId()) || !ratings;
    emit self->changed();
}

void OtherUserProfileModel::retry()
{
    // Reads only the user again; the mission and the ratings are not asked for.
    if (m_holder)
        m_holder->fetchUserProfile(m_userId);
}

void OtherUserProfileModel::close()
{
    DefaultRouter &router = DefaultRouter::routerProvider();
    // A usable return route wins over the page history; text that is no location in this client is
    // ignored and the router steps back instead.
    if (!m_returnRoute.isEmpty() && RouteLocation::isInApp(m_returnRoute))
        router.go(m_returnRoute);
    else if (!router.pop()) {
        // Opened as the only page: back to the mission panel it belongs to.
        if (const auto routes = Locator::instance().find<CommunityRoutes>())
            routes->goTo(routes->profileBarrierTarget(m_fromRequest, QString(), m_missionId));
    }
}

void OtherUserProfileModel::report()
{
    if (reportDisabled())
        return;
    DefaultRouter &router = DefaultRouter::routerProvider();
    const QString name = m_fromRequest ? QStringLiteral("reportAbuseFromUserProfileFromRequest")
                                       : QStringLiteral("reportAbuseFromUserProfileFromHome");
    // The current location travels along as `profileUri`, which lets the form lead back to this
    // profile when it closes.
    router.pushNamed(name, {{QStringLiteral("reportedUserId"), m_userId}, {QStringLiteral("missionId"), m_missionId}},
                     {{QStringLiteral("profileUri"), router.state()->location()}});
}

void OtherUserProfileModel::chooseRate(int stars)
{
    if (!m_holder)
        return;
    // Out-of-range input is pulled in: 7 becomes 5 and -1 becomes 0, which `postAsync` treats as
    // no stars chosen.
    m_holder->starsChosen(std::clamp(stars, 0, 5));
    if (m_ratingRequired) {
        m_ratingRequired = false;
        emit changed();
    }
}

void OtherUserProfileModel::post(const QString &reviewText)
{
    postAsync(reviewText);
}

QCoro::Task<std::optional<QString>> OtherUserProfileModel::postAsync(QString reviewText)
{
    QPointer<OtherUserProfileModel> self(this);
    QPointer<OtherUserProfileProvider> holder = m_holder;
    if (!holder)
        co_return std::nullopt;
    // Without stars nothing is sent and `ratingDone` stays silent; the caller gets the text key
    // and the view learns of the warning through `changed`.
    if (holder->state().rate == 0) {
        m_ratingRequired = true;
        emit changed();
        co_return QString::fromLatin1("rating_Required");
    }
    // `rateUser` receives just the two ids, so the review must be stored in the holder before that
    // call.
    holder->reviewWritten(reviewText.trimmed());
    const std::optional<QString> result = co_await holder->rateUser(m_missionId, m_userId);
    if (!self)
        co_return result;
    // No value means success; a value is the error text put into the message below.
    if (!result) {
        emit self->ratingDone(true, qtTrId("rate_successfully"), qtTrId("mission_updated_successfully"),
                              QStringLiteral("qrc:/content/images/happy_zarki.png"));
    } else {
        QString message = qtTrId("failed_to_rate_user");
        // For the error "timeout", the desktop message gets " timeout" at its end, while the
        // mobile one has the 4 characters "$res" replaced by it; a mobile text without that mark
        // stays unchanged.
        if (!self->m_mobile) {
            message += QLatin1Char(' ') + *result;
        } else if (const qsizetype at = message.indexOf(QStringLiteral("$res")); at >= 0) {
            message.replace(at, 4, *result);
        }
        emit self->ratingDone(false, qtTrId("rate_user"), message, QStringLiteral("qrc:/content/images/oops.png"));
    }
    co_return result;
}

void OtherUserProfileModel::finishRating(bool success)
{
    if (!success)
        return;
    // Hides the card without asking for the ratings again; a later load that completes works the
    // flag out afresh.
    m_alreadyRated = true;
    emit changed();
    close();
}
