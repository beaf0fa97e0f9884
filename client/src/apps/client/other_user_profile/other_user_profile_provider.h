// SPDX-License-Identifier: MIT
#pragma once

#include "other_user_profile_state.h"

#include "model/mission_link.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class CommunityRepository;
class SignedInUser;

// Another user's profile: loads the user record, looks up the ratings that user received and
// sends a rating. One holder per viewed user, shared by the views showing that user at the
// same time and dropped with the last of them (see acquire()).
class OtherUserProfileProvider : public QObject {
    Q_OBJECT
public:
    using RepositoryReader = std::function<std::shared_ptr<CommunityRepository>()>;

    // Starts loading `userId` at once. Takes ownership of `user` (null: the locator's
    // signed-in user); a change of the signed-in user returns the state to its start.
    OtherUserProfileProvider(RepositoryReader repository, QString userId, SignedInUser *user,
                             QObject *parent = nullptr);
    ~OtherUserProfileProvider() override;

    // The holder of `userId` shared by every view reading it now, or a fresh one over the
    // locator's repository; the holder goes away with the last pointer to it.
    static std::shared_ptr<OtherUserProfileProvider> acquire(const QString &userId);
    // The live holder of `userId`, if any view holds one.
    static std::shared_ptr<OtherUserProfileProvider> existing(const QString &userId);

    const QString &userId() const { return m_userId; }
    const OtherUserProfileState &state() const { return m_state; }

    QCoro::Task<> fetchUserProfile(QString userId);
    // None on any failure; the state is not touched.
    QCoro::Task<std::optional<UserRatingsListResponse>> isUserRated(QString userId);
    // Sends the state's rate and review; none on success, else the failure's text.
    QCoro::Task<std::optional<QString>> rateUser(QString missionId, QString ratedUserId);

    void setRate(int rate);
    void setReview(const std::optional<QString> &review);

signals:
    void stateChanged();

private:
    void setState(OtherUserProfileState next);
    void restart();

    RepositoryReader m_repository;
    QString m_userId;
    SignedInUser *m_user;
    OtherUserProfileState m_state;
    quint64 m_epoch = 0;
};
