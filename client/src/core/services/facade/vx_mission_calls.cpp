// SPDX-License-Identifier: MIT
#include "vx_mission_calls.h"
#include "facade_answers.h"

#include "services/logger/log_value.h"

using namespace facade_answers;

// Carries out the mission operations by wrapping one endpoint call each in a lambda and handing it
// to the transport. The methods are not coroutines: they return the transport's task, so the
// lambdas copy the endpoint group and the arguments, which would otherwise be gone once the method
// returns. Single answers pass through requireBody, which fails when there is no body, while lists
// come from requestList directly. Rating a user is the exception, as its lambda awaits the answer,
// logs it and checks the status itself.
QCoro::Task<Mission> VxMissionCalls::missionByIdMissionIdGet(QString missionId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(transport().request([api, missionId] { return api.missionByIdMissionMissionIdGet(missionId); }));
}

QCoro::Task<DeletedItem> VxMissionCalls::missionByIdMissionIdDelete(QString missionId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(
        transport().request([api, missionId] { return api.missionByIdMissionMissionIdDelete(missionId); }));
}

// Asks for map results in one call with a fixed 0 and mapPageSize, so a caller cannot page
// further. Without a centre, latitude, longitude and radius are all passed as none.
QCoro::Task<PageList<Mission>> VxMissionCalls::listMissions(QList<CategoryEnum> categories,
                                                            std::optional<SearchCenter> searchCenter)
{
    const MissionsApi api = endpoints().getMissionsApi();
    const MapQuery q = mapQuery(searchCenter);
    return transport().requestList([api, q, categories] {
        // mapPageSize is a static constant, so the lambda can use it without capturing this.
        return api.missionsMissionListGet(categories, q.latitude, q.longitude, q.radius, SearchMode::map, 0,
                                          mapPageSize);
    });
}

// Takes the same filters as listMissions but calls the public endpoint and yields MissionBase
// items instead of Mission.
QCoro::Task<PageList<MissionBase>> VxMissionCalls::listPublicMissions(QList<CategoryEnum> categories,
                                                                      std::optional<SearchCenter> searchCenter)
{
    const MissionsApi api = endpoints().getMissionsApi();
    const MapQuery q = mapQuery(searchCenter);
    return transport().requestList([api, q, categories] {
        return api.publicMissionListPublicGet(categories, q.latitude, q.longitude, q.radius, SearchMode::map, 0,
                                              mapPageSize);
    });
}

QCoro::Task<PageList<Mission>> VxMissionCalls::listMyMissions(QString title, qint64 pageIndex, qint64 pageSize)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return transport().requestList([api, title, pageIndex, pageSize] {
        return api.myMissionsMissionMyMissionsListGet(title, pageIndex, pageSize);
    });
}

QCoro::Task<PageList<MissionLink>> VxMissionCalls::listMissionLinks(QString missionId, qint64 pageSize)
{
    const MissionsApi api = endpoints().getMissionsApi();
    // Here pageSize comes before the fixed 0, the reverse of the map listings, where the 0
    // precedes the size. Both are integers, so a swap would still compile.
    return transport().requestList(
        [api, missionId, pageSize] { return api.missionLinksMissionMissionLinkListGet(missionId, pageSize, 0); });
}

QCoro::Task<PageList<MissionLink>> VxMissionCalls::listMissionRequestsByUser()
{
    const MissionsApi api = endpoints().getMissionsApi();
    return transport().requestList([api] { return api.requestByUserMissionRequestsByUserGet(); });
}

QCoro::Task<MissionLink> VxMissionCalls::linkInProgressWithPoster(QString missionId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(transport().request(
        [api, missionId] { return api.userRelationMissionMissionIdHasRelationInProgressGet(missionId); }));
}

// Address, description and title share one type, as do latitude and longitude, so the compiler
// does not notice arguments given in the wrong order.
QCoro::Task<Mission> VxMissionCalls::addMission(QString address, CategoryEnum category, QString description,
                                                Decimal latitude, Decimal longitude, QString title)
{
    const MissionsApi api = endpoints().getMissionsApi();
    const MissionCreate body([&](MissionCreateBuilder &b) {
        b.setTitle(title).setDescription(description).setAddress(address).setCategory(category);
        // The coordinates belong to the nested geolocation part of the body, not to its top level.
        b.geolocation().setLatitude(latitude).setLongitude(longitude);
    });
    // The body is copied into the lambda; the builder lambda above captures by reference and must
    // not be kept beyond this method.
    return requireBody(transport().request([api, body] { return api.missionMissionCreatePost(body); }));
}

QCoro::Task<Mission> VxMissionCalls::updateMission(QString missionId, MissionUpdate missionUpdate)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(transport().request(
        [api, missionId, missionUpdate] { return api.missionMissionUpdateMissionIdPut(missionId, missionUpdate); }));
}

QCoro::Task<Mission> VxMissionCalls::completeMission(QString missionId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(
        transport().request([api, missionId] { return api.missionMissionCompleteMissionIdPut(missionId); }));
}

QCoro::Task<Mission> VxMissionCalls::uploadMissionAttachment(QList<MultipartFile> files, QString missionId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(transport().request([api, files, missionId] {
        // The endpoint takes the mission id first, the reverse of this method's own parameters.
        return api.missionAttachementMissionUploadAttachemntMissionIdPhotosPost(missionId, files);
    }));
}

// Both ids are plain strings and the endpoint expects them in the opposite order, mission before
// file. A mix-up would compile and address the wrong path.
QCoro::Task<Mission> VxMissionCalls::deleteMissionAttachment(QString fileId, QString missionId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(transport().request([api, fileId, missionId] {
        return api.missionAttachmentMissionDeleteAttachmentMissionIdFileIdDelete(missionId, fileId);
    }));
}

// The introduction and the price travel in the request body, while the mission id is passed
// separately. An absent price is handed to the builder as none, not replaced by zero.
QCoro::Task<MissionLink> VxMissionCalls::askLinkMission(QString introductionMessage, QString missionId,
                                                        std::optional<Decimal> price)
{
    const MissionsApi api = endpoints().getMissionsApi();
    const MissionRequest body(
        [&](MissionRequestBuilder &b) { b.setIntroductionMessage(introductionMessage).setMissionPrice(price); });
    return requireBody(transport().request(
        [api, missionId, body] { return api.linkMissionMissionMissionIdRequestLinkMissionPut(missionId, body); }));
}

QCoro::Task<MissionLink> VxMissionCalls::acceptMissionLink(QString linkId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(transport().request([api, linkId] { return api.linkMissionAcceptLinkLinkIdPut(linkId); }));
}

QCoro::Task<MissionLink> VxMissionCalls::rejectMissionLink(QString linkId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(transport().request([api, linkId] { return api.linkMissionRejectLinkLinkIdPut(linkId); }));
}

// Takes the mission's id, unlike acceptMissionLink and rejectMissionLink, which take the id of the
// link.
QCoro::Task<DeletedItem> VxMissionCalls::dropMissionLink(QString missionId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(
        transport().request([api, missionId] { return api.missionLinkMissionDropMissionLinkMissionIdPut(missionId); }));
}

QCoro::Task<AcceptTasklorist> VxMissionCalls::acceptTasklorist(QString missionLinkId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(transport().request(
        [api, missionLinkId] { return api.taskloristMissionAcceptTaskloristMissionLinkIdPut(missionLinkId); }));
}

QCoro::Task<AcceptTasklorist> VxMissionCalls::dropTasklorist(QString missionLinkId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(transport().request(
        [api, missionLinkId] { return api.taskloristMissionDropTaskloristMissionLinkIdPut(missionLinkId); }));
}

// Takes a mission id, whereas dropTasklorist takes a mission link id, though both answer with
// AcceptTasklorist.
QCoro::Task<AcceptTasklorist> VxMissionCalls::dropMission(QString missionId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(
        transport().request([api, missionId] { return api.missionMissionDropMissionMissionIdPut(missionId); }));
}

QCoro::Task<UserRatingsListResponse> VxMissionCalls::isUserRated(QString userId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    return requireBody(
        transport().request([api, userId] { return api.userRatingsMissionUserUserIdRatingsGet(userId); }));
}

QCoro::Task<MissionRating> VxMissionCalls::rateUesrMission(QString missionId, RatingCreateSchema rating, QString userId)
{
    const MissionsApi api = endpoints().getMissionsApi();
    // The return type must be spelled out because the lambda is a coroutine, whose type cannot be
    // deduced. It passes on the whole ApiResponse, from which the transport's result reaches
    // requireBody.
    return requireBody(
        transport().request([api, missionId, rating, userId]() -> QCoro::Task<ApiResponse<MissionRating>> {
            // The wrapper keeps this lambda, and so its copies, alive until the task ends.
            QCoro::Task<ApiResponse<MissionRating>> call = api.userMissionRateUserUserIdPut(userId, missionId, rating);
            // The call is first stored in a named task and then awaited, which keeps its argument
            // temporaries out of the co_await expression.
            ApiResponse<MissionRating> answer = co_await std::move(call);
            const std::optional<int> status = answer.response.statusCode;
            // Logged before the status check, so refused answers leave a line too. If the await
            // itself throws, nothing is logged here.
            tasklora::Logger::info(QStringLiteral("rateUesrMission: missionId=") + missionId
                                   + QStringLiteral(" userId=") + userId + QStringLiteral(" statusCode=")
                                   + LogValue(status).text() + QStringLiteral(" data=")
                                   + (answer.data ? answer.data->toString() : QStringLiteral("null")));
            // Both ends count as success: 200 and 299 pass, 300 does not. A missing status fails
            // the first test and ends in the throw below.
            if (status && *status >= 200 && *status <= 299) {
                // A success status alone is not enough: a 204 without data is reported as a bad
                // response here, before requireBody could raise its more general UnknownFailure.
                if (!answer.data)
                    throwBadResponse(answer.response, QStringLiteral("PUT /mission/rate-user: response body is null"));
                co_return answer;
            }
            // Reached for a status outside 2xx or for none at all; a 404, for instance, puts
            // "expected 2xx, got" and the status into the message. throwBadResponse does not
            // return, so the coroutine cannot run off its end.
            throwBadResponse(answer.response,
                             QStringLiteral("PUT /mission/rate-user expected 2xx, got ") + LogValue(status).text());
        }));
}
