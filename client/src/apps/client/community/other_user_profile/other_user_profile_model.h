// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include "helpers/latest_request.h"
#include "model/mission.h"
#include "model/mission_link.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class OpenMissionSource;
class OtherUserProfileProvider;
class OtherUserProfiles;
class ReportedUsersLookup;
#include "user_review_list_model.h"

// What the profile popup and the mobile profile page show of another user, and what their
// buttons do: the holder of the viewed user, the ratings that user received, the rating
// card rule, the report button and where closing leads. The views are layout only.
class OtherUserProfileModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY inputsChanged)
    Q_PROPERTY(QString missionId READ missionId WRITE setMissionId NOTIFY inputsChanged)
    Q_PROPERTY(bool fromRequest READ fromRequest WRITE setFromRequest NOTIFY inputsChanged)
    Q_PROPERTY(QString returnRoute READ returnRoute WRITE setReturnRoute NOTIFY inputsChanged)
    // The mobile page always reloads the mission and does not follow a change of user.
    Q_PROPERTY(bool mobile READ mobile WRITE setMobile NOTIFY inputsChanged)

    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool userFound READ userFound NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString login READ login NOTIFY changed)
    Q_PROPERTY(QString about READ about NOTIFY changed)
    Q_PROPERTY(QString photoPath READ photoPath NOTIFY changed)
    Q_PROPERTY(bool verified READ verified NOTIFY changed)
    Q_PROPERTY(QStringList galleryPaths READ galleryPaths NOTIFY changed)
    Q_PROPERTY(QString missionTitle READ missionTitle NOTIFY changed)
    // The narrow page's title: the poster's or the requester's information.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY changed)
    Q_PROPERTY(UserReviewListModel *reviews READ reviews CONSTANT)
    Q_PROPERTY(int totalReviews READ totalReviews NOTIFY changed)
    Q_PROPERTY(bool ratingsLoaded READ ratingsLoaded NOTIFY changed)
    Q_PROPERTY(bool ratingCardVisible READ ratingCardVisible NOTIFY changed)
    Q_PROPERTY(int rate READ rate NOTIFY changed)
    Q_PROPERTY(bool ratingRequired READ ratingRequired NOTIFY changed)
    Q_PROPERTY(bool reportDisabled READ reportDisabled NOTIFY changed)
public:
    // The desktop popup shows at most this many gallery items.
    static constexpr int desktopGalleryLimit = 8;

    explicit OtherUserProfileModel(QObject *parent = nullptr);
    ~OtherUserProfileModel() override;

    QString userId() const { return m_userId; }
    void setUserId(const QString &id);
    QString missionId() const { return m_missionId; }
    void setMissionId(const QString &id);
    bool fromRequest() const { return m_fromRequest; }
    void setFromRequest(bool value);
    QString returnRoute() const { return m_returnRoute; }
    void setReturnRoute(const QString &route);
    bool mobile() const { return m_mobile; }
    void setMobile(bool value);

    bool loading() const;
    QString errorMessage() const;
    bool userFound() const;
    QString displayName() const;
    QString login() const;
    QString about() const;
    QString photoPath() const;
    bool verified() const;
    QStringList galleryPaths() const;
    QString missionTitle() const;
    UserReviewListModel *reviews() const { return m_reviews; }
    int totalReviews() const;
    bool ratingsLoaded() const { return m_userRatings.has_value(); }
    bool ratingCardVisible() const;
    int rate() const;
    bool ratingRequired() const { return m_ratingRequired; }
    bool reportDisabled() const;

    // The popup's size for a window: 60 % by 85 %, clamped to 800 … 1200 by 600 … 900.
    Q_INVOKABLE static QSizeF popupSize(qreal windowWidth, qreal windowHeight);
    // The viewed user is the open mission's requester when that mission (the one the profile
    // was opened for) was posted by someone else; otherwise the poster.
    static QString titleKeyFor(const std::optional<Mission> &openMission, const QString &missionId,
                               const QString &userId);
    QString titleKey() const;
    // The card shows when the ratings are loaded and not yet given by the signed-in user, and
    // the open mission is the profile's mission and done.
    static bool ratingCardRule(bool alreadyRated, bool ratingsLoaded, const std::optional<Mission> &openMission,
                               const QString &missionId);
    // Whether `signedInUserId` appears among the raters.
    static bool ratedBy(const std::optional<UserRatingsListResponse> &ratings, const QString &signedInUserId);

    // The loading sequence run once after the first frame: the user, the mission, the ratings.
    Q_INVOKABLE void load();
    QCoro::Task<> loadUserData();
    Q_INVOKABLE void retry();
    // To `returnRoute` when set, else back one page.
    Q_INVOKABLE void close();
    // Opens the report form for this user over this profile.
    Q_INVOKABLE void report();
    Q_INVOKABLE void chooseRate(int stars);
    // Post: nothing but the warning without stars; else sends and announces `ratingDone`.
    Q_INVOKABLE void post(const QString &reviewText);
    QCoro::Task<std::optional<QString>> postAsync(QString reviewText);
    // After the result dialog has gone: a success hides the card and leaves the profile.
    Q_INVOKABLE void finishRating(bool success);

    // The signed-in user's id, for the already-rated rule (tests replace it).
    void setSignedInUserReader(std::function<QString()> reader) { m_signedInUser = std::move(reader); }

signals:
    void inputsChanged();
    void changed();
    // The rating request ended; the view shows the result dialog, then calls finishRating().
    void ratingDone(bool success, const QString &title, const QString &message, const QString &image);

private:
    void attach();
    void resetRatingView();
    QString currentUserId() const;
    std::optional<Mission> openMission() const;

    QString m_userId;
    QString m_missionId;
    bool m_fromRequest = false;
    QString m_returnRoute;
    bool m_mobile = false;

    QPointer<OpenMissionSource> m_missions;
    // The scope's viewed users and reported set, followed: a popup that outlives a sign-in reads
    // the next user's.
    ScopedStore<OtherUserProfiles, &QObject::destroyed> m_profiles;
    QPointer<OtherUserProfileProvider> m_holder;
    ScopedStore<ReportedUsersLookup> m_reported;
    UserReviewListModel *m_reviews;
    std::optional<UserRatingsListResponse> m_userRatings;
    bool m_alreadyRated = false;
    bool m_ratingRequired = false;
    bool m_loadStarted = false;
    // The newest load wins.
    LatestRequest m_loads;
    // Who is signed in now, read at each use.
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
    std::function<QString()> m_signedInUser;
};
