// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/facade/search_center.h"
#include "http/request_options.h"
#include "model/geolocation.h"
#include "model/mission.h"
#include "model/mission_link.h"
#include "model/pin.h"
#include "models/page_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// What addMission sends; the poster's id only goes to the log line.
struct AddMissionParams {
    // The struct is an aggregate, so a positional initialiser depends on the order of these
    // fields. Moving one QString past another would still compile but fill the wrong field.
    QString address;
    // Sent with the mission, and also written by name to the debug line.
    CategoryEnum category;
    QString description;
    // Latitude and longitude share a type and are forwarded in this order, without a range check
    // in the repository.
    Decimal latitude;
    Decimal longitude;
    // Changing this value has no effect on the mission that is sent.
    QString proposalUserId;
    QString title;
};

// The missions feature's way to the back end: one operation per call, no caching, no retries.
// Failures of the facade reach the caller unchanged (members of the Failure family).
class MissionRepository {
public:
    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~MissionRepository() = default;

    // Arguments are taken by value here and below, so that a coroutine implementation may keep
    // them in its frame while it waits; a reference could dangle by then.
    virtual QCoro::Task<Mission> missionById(QString missionId) = 0;
    // The back end is always asked for page 0: only the page size is passed on.
    virtual QCoro::Task<PageList<MissionLink>> listMissionLinks(QString missionId, qint64 pageIndex, qint64 pageSize)
        = 0;
    virtual QCoro::Task<MissionLink> linkInProgressWithPoster(QString missionId) = 0;
    // The paged listing to use when a caller really needs a page other than the first: index and
    // size both reach the facade.
    virtual QCoro::Task<PageList<Mission>> listMyMissions(QString title, qint64 pageIndex, qint64 pageSize) = 0;
    // The map listings always ask for page 0 of 1000, whatever index and size are given.
    virtual QCoro::Task<PageList<Mission>> listMission(QList<CategoryEnum> categories, qint64 pageIndex,
                                                       qint64 pageSize, std::optional<SearchCenter> searchCenter)
        = 0;
    // The index and size stay in the signature although the implementation ignores them, so
    // callers must not loop over pages here: each round would bring the same request again.
    virtual QCoro::Task<PageList<MissionBase>> listPublicMission(QList<CategoryEnum> categories, qint64 pageIndex,
                                                                 qint64 pageSize,
                                                                 std::optional<SearchCenter> searchCenter)
        = 0;
    // Here the index and size come before the filter, the reverse of the two mission listings
    // above.
    virtual QCoro::Task<PageList<Pin>> listPins(qint64 pageIndex, qint64 pageSize, QList<PinTypeEnum> pinTypes,
                                                std::optional<SearchCenter> searchCenter)
        = 0;
    // Takes the whole parameter struct by value, and the task gives the mission from the back
    // end's answer.
    virtual QCoro::Task<Mission> addMission(AddMissionParams params) = 0;
    virtual QCoro::Task<Mission> updateMission(QString missionId, MissionUpdate missionUpdate) = 0;
    // The back end's answer is dropped.
    virtual QCoro::Task<> deleteMission(QString missionId) = 0;
    virtual QCoro::Task<Mission> completeMission(QString missionId) = 0;
    // The files go first and the mission id second. The task yields a Mission, so a caller can
    // take the mission from the answer without asking for it again.
    virtual QCoro::Task<Mission> uploadMissionAttachment(QList<MultipartFile> files, QString missionId) = 0;
    virtual QCoro::Task<Mission> deleteMissionAttachment(QString fileId, QString missionId) = 0;
    // Pass std::nullopt for price when none is offered; it is forwarded as unset.
    virtual QCoro::Task<MissionLink> requestLinkMission(QString introductionMessage, QString missionId,
                                                        std::optional<Decimal> price)
        = 0;
    // Expects the id of a link, not of a mission.
    virtual QCoro::Task<MissionLink> acceptMissionLink(QString linkId) = 0;
    virtual QCoro::Task<AcceptTasklorist> acceptTasklorist(QString missionLinkId) = 0;
    virtual QCoro::Task<AcceptTasklorist> dropTasklorist(QString missionLinkId) = 0;
    // Expects a mission id, although its result type is the same as that of the two calls above,
    // which take a link id.
    virtual QCoro::Task<AcceptTasklorist> dropMission(QString missionId) = 0;
    // The answer is a list response, not a bool: the caller has to read from it whether a rating
    // exists.
    virtual QCoro::Task<UserRatingsListResponse> isUserRated(QString userId) = 0;
    // An implementation must repeat this spelling exactly, or its override no longer compiles.
    virtual QCoro::Task<MissionRating> rateUesrMission(QString missionId, RatingCreateSchema rating,
                                                       QString ratedUserId)
        = 0;
};

// Stateless: takes the locator's VxServiceClientService on every call and forwards to it.
class MissionRepositoryImpl : public MissionRepository {
public:
    QCoro::Task<Mission> missionById(QString missionId) override;
    // pageIndex is accepted for the interface's sake and has no effect on the request.
    QCoro::Task<PageList<MissionLink>> listMissionLinks(QString missionId, qint64 pageIndex, qint64 pageSize) override;
    QCoro::Task<MissionLink> linkInProgressWithPoster(QString missionId) override;
    QCoro::Task<PageList<Mission>> listMyMissions(QString title, qint64 pageIndex, qint64 pageSize) override;
    QCoro::Task<PageList<Mission>> listMission(QList<CategoryEnum> categories, qint64 pageIndex, qint64 pageSize,
                                               std::optional<SearchCenter> searchCenter) override;
    QCoro::Task<PageList<MissionBase>> listPublicMission(QList<CategoryEnum> categories, qint64 pageIndex,
                                                         qint64 pageSize,
                                                         std::optional<SearchCenter> searchCenter) override;
    QCoro::Task<PageList<Pin>> listPins(qint64 pageIndex, qint64 pageSize, QList<PinTypeEnum> pinTypes,
                                        std::optional<SearchCenter> searchCenter) override;
    // Writes addMissionLogLine's text at debug level, then forwards the fields.
    QCoro::Task<Mission> addMission(AddMissionParams params) override;
    QCoro::Task<Mission> updateMission(QString missionId, MissionUpdate missionUpdate) override;
    // The only override that is a coroutine itself; the others return the helper's task directly.
    QCoro::Task<> deleteMission(QString missionId) override;
    QCoro::Task<Mission> completeMission(QString missionId) override;
    QCoro::Task<Mission> uploadMissionAttachment(QList<MultipartFile> files, QString missionId) override;
    QCoro::Task<Mission> deleteMissionAttachment(QString fileId, QString missionId) override;
    // Forwards to the facade's askLinkMission, so a search for this method's own name does not
    // lead to the facade call.
    QCoro::Task<MissionLink> requestLinkMission(QString introductionMessage, QString missionId,
                                                std::optional<Decimal> price) override;
    QCoro::Task<MissionLink> acceptMissionLink(QString linkId) override;
    QCoro::Task<AcceptTasklorist> acceptTasklorist(QString missionLinkId) override;
    QCoro::Task<AcceptTasklorist> dropTasklorist(QString missionLinkId) override;
    QCoro::Task<AcceptTasklorist> dropMission(QString missionId) override;
    QCoro::Task<UserRatingsListResponse> isUserRated(QString userId) override;
    QCoro::Task<MissionRating> rateUesrMission(QString missionId, RatingCreateSchema rating,
                                               QString ratedUserId) override;

    // The debug line written before a mission is sent.
    static QString addMissionLogLine(const AddMissionParams &params);
};
