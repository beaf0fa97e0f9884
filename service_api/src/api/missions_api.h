// SPDX-License-Identifier: MIT
#pragma once

#include "api_group.h"
#include "model/decimal.h"
#include "model/geolocation.h"
#include "model/mission.h"
#include "model/mission_link.h"

// "/mission/": missions, photos, requests (mission links), the chosen worker and ratings;
// every operation secured.
class MissionsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    // GET "/mission/list": map search around the centre (when given) for the categories.
    QCoro::Task<ApiResponse<QList<Mission>>>
    missionsMissionListGet(const QList<CategoryEnum> &category, const std::optional<Decimal> &latitude = std::nullopt,
                           const std::optional<Decimal> &longitude = std::nullopt,
                           const std::optional<Decimal> &radius = std::nullopt, SearchMode searchMode = SearchMode::map,
                           qint64 pageIndex = 0, qint64 pageSize = 1000) const;
    // GET "/mission/list/public": the same query.
    QCoro::Task<ApiResponse<QList<MissionBase>>> publicMissionListPublicGet(
        const QList<CategoryEnum> &category, const std::optional<Decimal> &latitude = std::nullopt,
        const std::optional<Decimal> &longitude = std::nullopt, const std::optional<Decimal> &radius = std::nullopt,
        SearchMode searchMode = SearchMode::map, qint64 pageIndex = 0, qint64 pageSize = 1000) const;
    // GET "/mission/my_missions/list".
    QCoro::Task<ApiResponse<QList<Mission>>> myMissionsMissionMyMissionsListGet(const QString &title, qint64 pageIndex,
                                                                                qint64 pageSize) const;
    // GET "/mission/{mission_id}".
    QCoro::Task<ApiResponse<Mission>> missionByIdMissionMissionIdGet(const QString &missionId) const;
    // DELETE "/mission/{mission_id}".
    QCoro::Task<ApiResponse<DeletedItem>> missionByIdMissionMissionIdDelete(const QString &missionId) const;
    // POST "/mission/create".
    QCoro::Task<ApiResponse<Mission>> missionMissionCreatePost(const MissionCreate &missionCreate) const;
    // PUT "/mission/update/{mission_id}".
    QCoro::Task<ApiResponse<Mission>> missionMissionUpdateMissionIdPut(const QString &missionId,
                                                                       const MissionUpdate &missionUpdate) const;
    // PUT "/mission/complete/{mission_id}".
    QCoro::Task<ApiResponse<Mission>> missionMissionCompleteMissionIdPut(const QString &missionId) const;
    // PUT "/mission/drop-mission/{mission_id}".
    QCoro::Task<ApiResponse<AcceptTasklorist>> missionMissionDropMissionMissionIdPut(const QString &missionId) const;
    // POST "/mission/upload_attachemnt/{mission_id}/photos", one "files" part per file.
    QCoro::Task<ApiResponse<Mission>>
    missionAttachementMissionUploadAttachemntMissionIdPhotosPost(const QString &missionId,
                                                                 const QList<MultipartFile> &files) const;
    // DELETE "/mission/delete_attachment/{mission_id}/{file_id}".
    QCoro::Task<ApiResponse<Mission>>
    missionAttachmentMissionDeleteAttachmentMissionIdFileIdDelete(const QString &missionId,
                                                                  const QString &fileId) const;

    // GET "/mission/mission_link/list".
    QCoro::Task<ApiResponse<QList<MissionLink>>>
    missionLinksMissionMissionLinkListGet(const QString &missionId, qint64 pageSize, qint64 pageIndex = 0) const;
    // GET "/mission/requests/by-user".
    QCoro::Task<ApiResponse<QList<MissionLink>>> requestByUserMissionRequestsByUserGet() const;
    // GET "/mission/{mission_id}/has-relation-in-progress".
    QCoro::Task<ApiResponse<MissionLink>>
    userRelationMissionMissionIdHasRelationInProgressGet(const QString &missionId) const;
    // PUT "/mission/{mission_id}/request_link_mission/" (trailing "/").
    QCoro::Task<ApiResponse<MissionLink>>
    linkMissionMissionMissionIdRequestLinkMissionPut(const QString &missionId,
                                                     const MissionRequest &missionRequest) const;
    // PUT "/mission/accept_link/{link_id}".
    QCoro::Task<ApiResponse<MissionLink>> linkMissionAcceptLinkLinkIdPut(const QString &linkId) const;
    // PUT "/mission/reject_link/{link_id}".
    QCoro::Task<ApiResponse<MissionLink>> linkMissionRejectLinkLinkIdPut(const QString &linkId) const;
    // PUT "/mission/drop_mission_link/{mission_id}".
    QCoro::Task<ApiResponse<DeletedItem>> missionLinkMissionDropMissionLinkMissionIdPut(const QString &missionId) const;
    // PUT "/mission/accept-tasklorist/{mission_link_id}".
    QCoro::Task<ApiResponse<AcceptTasklorist>>
    taskloristMissionAcceptTaskloristMissionLinkIdPut(const QString &missionLinkId) const;
    // PUT "/mission/drop-tasklorist/{mission_link_id}".
    QCoro::Task<ApiResponse<AcceptTasklorist>>
    taskloristMissionDropTaskloristMissionLinkIdPut(const QString &missionLinkId) const;

    // PUT "/mission/rate-user/{user_id}?mission_id=".
    QCoro::Task<ApiResponse<MissionRating>>
    userMissionRateUserUserIdPut(const QString &userId, const QString &missionId,
                                 const RatingCreateSchema &ratingCreateSchema) const;
    // GET "/mission/user/{user_id}/ratings".
    QCoro::Task<ApiResponse<UserRatingsListResponse>>
    userRatingsMissionUserUserIdRatingsGet(const QString &userId) const;
};
