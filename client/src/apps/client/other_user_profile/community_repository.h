// SPDX-License-Identifier: MIT
#pragma once

#include "model/mission.h"
#include "model/mission_link.h"
#include "model/user.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The back-end reads and writes of another user's profile; the implementation forwards to the
// service facade. Every operation throws a Failure on error.
class CommunityRepository {
public:
    virtual ~CommunityRepository() = default;

    // None when the back end sends no record.
    virtual QCoro::Task<std::optional<User>> getUserById(QString userId) = 0;
    // The ratings the user has received.
    virtual QCoro::Task<UserRatingsListResponse> isUserRated(QString userId) = 0;
    virtual QCoro::Task<MissionRating> rateUesrMission(QString missionId, RatingCreateSchema rating, QString userId)
        = 0;
    virtual QCoro::Task<Mission> missionById(QString missionId) = 0;
};

class CommunityRepositoryImpl : public CommunityRepository {
public:
    QCoro::Task<std::optional<User>> getUserById(QString userId) override;
    QCoro::Task<UserRatingsListResponse> isUserRated(QString userId) override;
    QCoro::Task<MissionRating> rateUesrMission(QString missionId, RatingCreateSchema rating, QString userId) override;
    QCoro::Task<Mission> missionById(QString missionId) override;
};
