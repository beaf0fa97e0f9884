// SPDX-License-Identifier: MIT
#include "facade_answers.h"
#include "vx_service_client_service.h"

#include "services/logger/log_value.h"

using namespace facade_answers;

namespace {

// The rating sent and its answer logged; a 2xx answer without a body fails like any other.
QCoro::Task<ApiResponse<MissionRating>> rateUserMissionCall(MissionsApi api, QString missionId,
                                                            RatingCreateSchema rating, QString userId)
{
    // The API takes the user's id before the mission's, while this helper and rateUesrMission take
    // the mission's first. Both are QString, so the compiler would not notice a swap.
    QCoro::Task<ApiResponse<MissionRating>> call = api.userMissionRateUserUserIdPut(userId, missionId, rating);
    ApiResponse<MissionRating> answer = co_await std::move(call);
    // The status is optional; an answer without one fails the range test below and ends in the
    // last throw.
    const std::optional<int> status = answer.response.statusCode;
    // Logged before the status is judged, so rejected answers leave a trace as well. If the call
    // itself throws, nothing is logged. A missing body is written as "null".
    tasklora::Logger::info(QStringLiteral("rateUesrMission: missionId=") + missionId + QStringLiteral(" userId=")
                           + userId + QStringLiteral(" statusCode=") + LogValue(status).text()
                           + QStringLiteral(" data=")
                           + (answer.data ? answer.data->toString() : QStringLiteral("null")));
    // Both ends count: 200 and 299 pass, 300 does not. A 204 without a body gets past this test
    // but then throws for the null body, while a 404 skips the block and throws with its status in
    // the message.
    if (status && *status >= 200 && *status <= 299) {
        if (!answer.data)
            throwBadResponse(answer.response, QStringLiteral("PUT /mission/rate-user: response body is null"));
        co_return answer;
    }
    // throwBadResponse() must not return: after it the coroutine would run off its end without a
    // result, which is undefined behaviour.
    throwBadResponse(answer.response,
                     QStringLiteral("PUT /mission/rate-user expected 2xx, got ") + LogValue(status).text());
}

} // namespace

QCoro::Task<Mission> VxServiceClientService::missionByIdMissionIdGet(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // The lambda copies the API object and the id because this method returns the task at once and
    // its locals end there. requireBody() then makes an answer without a body a failure. The
    // single-record operations below work the same way.
    return requireBody(request([api, missionId] { return api.missionByIdMissionMissionIdGet(missionId); }));
}

QCoro::Task<DeletedItem> VxServiceClientService::missionByIdMissionIdDelete(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, missionId] { return api.missionByIdMissionMissionIdDelete(missionId); }));
}

QCoro::Task<PageList<Mission>> VxServiceClientService::listMissions(QList<CategoryEnum> categories,
                                                                    std::optional<SearchCenter> searchCenter)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // The same conversion as in listPins, so missions and pins asked for with the same centre
    // cover the same area on the map.
    const MapQuery q = mapQuery(searchCenter);
    return requestList([api, q, categories] {
        // Fetches one page of up to 1000 missions and no more. The category list is passed on
        // unchanged, even when empty.
        return api.missionsMissionListGet(categories, q.latitude, q.longitude, q.radius, SearchMode::map, 0,
                                          mapPageSize);
    });
}

QCoro::Task<PageList<MissionBase>> VxServiceClientService::listPublicMissions(QList<CategoryEnum> categories,
                                                                              std::optional<SearchCenter> searchCenter)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    const MapQuery q = mapQuery(searchCenter);
    return requestList([api, q, categories] {
        // Sends the same query as listMissions to the public endpoint, whose items are MissionBase
        // records and not Mission. Keep the two argument lists in step when the map query changes.
        return api.publicMissionListPublicGet(categories, q.latitude, q.longitude, q.radius, SearchMode::map, 0,
                                              mapPageSize);
    });
}

QCoro::Task<PageList<Mission>> VxServiceClientService::listMyMissions(QString title, qint64 pageIndex, qint64 pageSize)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requestList([api, title, pageIndex, pageSize] {
        // Title, index and size are passed on as given; an empty title is sent too and is not
        // treated as a missing filter here.
        return api.myMissionsMissionMyMissionsListGet(title, pageIndex, pageSize);
    });
}

QCoro::Task<PageList<MissionLink>> VxServiceClientService::listMissionLinks(QString missionId, qint64 pageSize)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // The page size stands before the 0, unlike in listMyMissions, where the index comes first.
    // Both are integers, so a swap would compile and ask for a page of size 0.
    return requestList(
        [api, missionId, pageSize] { return api.missionLinksMissionMissionLinkListGet(missionId, pageSize, 0); });
}

QCoro::Task<PageList<MissionLink>> VxServiceClientService::listMissionRequestsByUser()
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requestList([api] { return api.requestByUserMissionRequestsByUserGet(); });
}

QCoro::Task<MissionLink> VxServiceClientService::linkInProgressWithPoster(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // An answer without a body is a failure here, not a sign that no link exists. Callers cannot
    // get an empty result from this method.
    return requireBody(
        request([api, missionId] { return api.userRelationMissionMissionIdHasRelationInProgressGet(missionId); }));
}

QCoro::Task<Mission> VxServiceClientService::addMission(QString address, CategoryEnum category, QString description,
                                                        Decimal latitude, Decimal longitude, QString title)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // Capturing by reference is fine for the builder since the record is complete before the
    // request lambda copies it. Of the locals, only `api` and `body` have to live on after the
    // return.
    const MissionCreate body([&](MissionCreateBuilder &b) {
        b.setTitle(title).setDescription(description).setAddress(address).setCategory(category);
        // Fills the nested geolocation in place through its own builder. Latitude and longitude
        // are both Decimal and adjacent in the signature, so callers must mind their order.
        b.geolocation().setLatitude(latitude).setLongitude(longitude);
    });
    return requireBody(request([api, body] { return api.missionMissionCreatePost(body); }));
}

QCoro::Task<Mission> VxServiceClientService::updateMission(QString missionId, MissionUpdate missionUpdate)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request(
        [api, missionId, missionUpdate] { return api.missionMissionUpdateMissionIdPut(missionId, missionUpdate); }));
}

QCoro::Task<Mission> VxServiceClientService::completeMission(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, missionId] { return api.missionMissionCompleteMissionIdPut(missionId); }));
}

QCoro::Task<Mission> VxServiceClientService::uploadMissionAttachment(QList<MultipartFile> files, QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // Returns the mission from the upload's own answer, with no second call; uploadUserWorkGallery
    // reloads its record instead.
    return requireBody(request([api, files, missionId] {
        return api.missionAttachementMissionUploadAttachemntMissionIdPhotosPost(missionId, files);
    }));
}

QCoro::Task<Mission> VxServiceClientService::deleteMissionAttachment(QString fileId, QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, fileId, missionId] {
        // The mission's id goes first, the reverse of this method's parameters. Both are QString,
        // so the order has to be checked by eye.
        return api.missionAttachmentMissionDeleteAttachmentMissionIdFileIdDelete(missionId, fileId);
    }));
}

QCoro::Task<MissionLink> VxServiceClientService::askLinkMission(QString introductionMessage, QString missionId,
                                                                std::optional<Decimal> price)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // The price is handed to the builder even when it is nullopt, whereas reportUser leaves its
    // setter out for a missing comment.
    const MissionRequest body(
        [&](MissionRequestBuilder &b) { b.setIntroductionMessage(introductionMessage).setMissionPrice(price); });
    return requireBody(request(
        [api, missionId, body] { return api.linkMissionMissionMissionIdRequestLinkMissionPut(missionId, body); }));
}

QCoro::Task<MissionLink> VxServiceClientService::acceptMissionLink(QString linkId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // Takes the id of the link, as rejectMissionLink does, not the id of the mission.
    return requireBody(request([api, linkId] { return api.linkMissionAcceptLinkLinkIdPut(linkId); }));
}

QCoro::Task<MissionLink> VxServiceClientService::rejectMissionLink(QString linkId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, linkId] { return api.linkMissionRejectLinkLinkIdPut(linkId); }));
}

QCoro::Task<DeletedItem> VxServiceClientService::dropMissionLink(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // Unlike accepting or rejecting, dropping a link is addressed by the mission's id. All these
    // ids are QString, so passing a link id here would compile.
    return requireBody(
        request([api, missionId] { return api.missionLinkMissionDropMissionLinkMissionIdPut(missionId); }));
}

QCoro::Task<AcceptTasklorist> VxServiceClientService::acceptTasklorist(QString missionLinkId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // This and dropTasklorist take the link's id, while dropMission takes the mission's, though
    // all three return the same AcceptTasklorist record.
    return requireBody(
        request([api, missionLinkId] { return api.taskloristMissionAcceptTaskloristMissionLinkIdPut(missionLinkId); }));
}

QCoro::Task<AcceptTasklorist> VxServiceClientService::dropTasklorist(QString missionLinkId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(
        request([api, missionLinkId] { return api.taskloristMissionDropTaskloristMissionLinkIdPut(missionLinkId); }));
}

QCoro::Task<AcceptTasklorist> VxServiceClientService::dropMission(QString missionId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    return requireBody(request([api, missionId] { return api.missionMissionDropMissionMissionIdPut(missionId); }));
}

QCoro::Task<UserRatingsListResponse> VxServiceClientService::isUserRated(QString userId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // Despite the yes-or-no name, the result is a ratings list response; the caller has to look
    // into it for the answer.
    return requireBody(request([api, userId] { return api.userRatingsMissionUserUserIdRatingsGet(userId); }));
}

QCoro::Task<MissionRating> VxServiceClientService::rateUesrMission(QString missionId, RatingCreateSchema rating,
                                                                   QString userId)
{
    const MissionsApi api = m_vxServicesApi->getMissionsApi();
    // The logging helper takes the place of the bare API call, so its exceptions pass through
    // request() like those of any other operation. It takes its parameters by value because it is
    // a coroutine that still uses the ids after its await. Since it returns only answers with
    // data, the missing-body case is already settled before requireBody() sees the result.
    return requireBody(
        request([api, missionId, rating, userId] { return rateUserMissionCall(api, missionId, rating, userId); }));
}
