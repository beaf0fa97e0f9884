// SPDX-License-Identifier: MIT
#include "community_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

namespace {

// Forwards profile, rating and mission requests to the service facade and returns its answers as
// they come. The facade is fetched from the locator for each call and held by a local shared
// pointer while the request is suspended. No exception is caught, so callers decide how a failure
// is logged or shown.
std::shared_ptr<VxServiceClientService> communityFacade()
{
    return Locator::instance().get<VxServiceClientService>();
}

} // namespace

QCoro::Task<std::optional<User>> CommunityRepositoryImpl::getUserById(QString userId)
{
    // Parameters are taken by value throughout because a coroutine outlives the call expression: a
    // reference to a caller's temporary could dangle after the first suspension. Each one can then
    // be moved into the facade call.
    const std::shared_ptr<VxServiceClientService> facade = communityFacade();
    std::optional<User> user = co_await facade->userById(std::move(userId));
    co_return user;
}

QCoro::Task<UserRatingsListResponse> CommunityRepositoryImpl::isUserRated(QString userId)
{
    const std::shared_ptr<VxServiceClientService> facade = communityFacade();
    UserRatingsListResponse ratings = co_await facade->isUserRated(std::move(userId));
    co_return ratings;
}

QCoro::Task<MissionRating> CommunityRepositoryImpl::rateUesrMission(QString missionId, RatingCreateSchema rating,
                                                                    QString userId)
{
    const std::shared_ptr<VxServiceClientService> facade = communityFacade();
    MissionRating created
        = co_await facade->rateUesrMission(std::move(missionId), std::move(rating), std::move(userId));
    co_return created;
}

QCoro::Task<Mission> CommunityRepositoryImpl::missionById(QString missionId)
{
    const std::shared_ptr<VxServiceClientService> facade = communityFacade();
    Mission mission = co_await facade->missionByIdMissionIdGet(std::move(missionId));
    co_return mission;
}
