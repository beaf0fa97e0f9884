// SPDX-License-Identifier: MIT
#pragma once

#include "search_center.h"

#include "api/vx_services_api.h"
#include "model/common.h"
#include "model/mission.h"
#include "model/mission_link.h"
#include "models/page_list.h"
#include "services/http/backend_repository.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The back end's mission operations (missions, their links and requests, ratings), each one
// endpoint call inside the facade's request wrappers. A part of VxServiceClientService, which
// gives it the transport and the endpoint groups.
class VxMissionCalls {
public:
    // Parameters are taken by value so that the implementation can copy them into the request,
    // which may still be running after the method has returned. Await the returned task to get the
    // result or the failure.
    QCoro::Task<Mission> missionByIdMissionIdGet(QString missionId);
    QCoro::Task<DeletedItem> missionByIdMissionIdDelete(QString missionId);
    QCoro::Task<PageList<Mission>> listMissions(QList<CategoryEnum> categories,
                                                std::optional<SearchCenter> searchCenter);
    QCoro::Task<PageList<MissionBase>> listPublicMissions(QList<CategoryEnum> categories,
                                                          std::optional<SearchCenter> searchCenter);
    QCoro::Task<PageList<Mission>> listMyMissions(QString title, qint64 pageIndex, qint64 pageSize);
    // Only the size can be chosen; the position is fixed at 0, so links beyond pageSize are
    // reached by asking for a larger size.
    QCoro::Task<PageList<MissionLink>> listMissionLinks(QString missionId, qint64 pageSize);
    QCoro::Task<PageList<MissionLink>> listMissionRequestsByUser();
    QCoro::Task<MissionLink> linkInProgressWithPoster(QString missionId);
    QCoro::Task<Mission> addMission(QString address, CategoryEnum category, QString description, Decimal latitude,
                                    Decimal longitude, QString title);
    QCoro::Task<Mission> updateMission(QString missionId, MissionUpdate missionUpdate);
    QCoro::Task<Mission> completeMission(QString missionId);
    QCoro::Task<Mission> uploadMissionAttachment(QList<MultipartFile> files, QString missionId);
    QCoro::Task<Mission> deleteMissionAttachment(QString fileId, QString missionId);
    QCoro::Task<MissionLink> askLinkMission(QString introductionMessage, QString missionId,
                                            std::optional<Decimal> price);
    QCoro::Task<MissionLink> acceptMissionLink(QString linkId);
    QCoro::Task<MissionLink> rejectMissionLink(QString linkId);
    QCoro::Task<DeletedItem> dropMissionLink(QString missionId);
    QCoro::Task<AcceptTasklorist> acceptTasklorist(QString missionLinkId);
    QCoro::Task<AcceptTasklorist> dropTasklorist(QString missionLinkId);
    QCoro::Task<AcceptTasklorist> dropMission(QString missionId);
    // Despite the yes-or-no name this yields the ratings response, and the caller has to look into
    // it for the answer.
    QCoro::Task<UserRatingsListResponse> isUserRated(QString userId);
    QCoro::Task<MissionRating> rateUesrMission(QString missionId, RatingCreateSchema rating, QString userId);

    // Size requested by both map listings, which make a single call; entries beyond it are not
    // fetched.
    static constexpr qint64 mapPageSize = 1000;

protected:
    // Protected and not virtual: the object cannot be deleted through a VxMissionCalls pointer,
    // only as the derived type that owns it.
    ~VxMissionCalls() = default;
    // Both accessors are pure virtual and are called anew by each operation, so no operation may
    // run from this class's constructor or destructor.
    virtual BackendRepository &transport() = 0;
    // Operations copy the mission endpoint group out of this before they start the request.
    virtual VxServicesApi &endpoints() = 0;
};
