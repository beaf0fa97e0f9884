// SPDX-License-Identifier: MIT
#include "missions_api.h"
#include "api_decoder.h"
#include "api_util/query_encoding.h"

using api_util::encodeCollectionQueryParameter;
using api_util::encodeQueryParameter;

namespace {

// The map search of "/mission/list" and "/mission/list/public"; the centre's keys only when given.
ApiCall &mapSearch(ApiCall &call, const QList<CategoryEnum> &category, const std::optional<Decimal> &latitude,
                   const std::optional<Decimal> &longitude, const std::optional<Decimal> &radius, SearchMode searchMode,
                   qint64 pageIndex, qint64 pageSize)
{
    // The registry is taken from the call, so this free function needs nothing from the endpoint
    // group.
    const SerializerRegistry &s = call.serializers();
    call.query(QStringLiteral("search_mode"), encodeQueryParameter(s, searchMode));
    // Each of the three is tested on its own: a latitude without a longitude is sent alone, and a
    // radius may go out without a centre.
    if (latitude)
        call.query(QStringLiteral("latitude"), encodeQueryParameter(s, *latitude));
    if (longitude)
        call.query(QStringLiteral("longitude"), encodeQueryParameter(s, *longitude));
    if (radius)
        call.query(QStringLiteral("radius"), encodeQueryParameter(s, *radius));
    // Added even when the list is empty. With no centre and no radius the keys go out as
    // search_mode, category, pageIndex, pageSize.
    call.query(QStringLiteral("category"), encodeCollectionQueryParameter(s, category));
    call.query(QStringLiteral("pageIndex"), encodeQueryParameter(s, pageIndex));
    call.query(QStringLiteral("pageSize"), encodeQueryParameter(s, pageSize));
    // Hands back the caller's own object, not a copy, so the result can be passed straight to
    // fetch.
    return call;
}

} // namespace

QCoro::Task<ApiResponse<QList<Mission>>>
MissionsApi::missionsMissionListGet(const QList<CategoryEnum> &category, const std::optional<Decimal> &latitude,
                                    const std::optional<Decimal> &longitude, const std::optional<Decimal> &radius,
                                    SearchMode searchMode, qint64 pageIndex, qint64 pageSize) const
{
    // The local outlives the reference that mapSearch returns; fetch takes its parameter by value
    // and so copies the call before this function ends.
    ApiCall c = call("GET", "/mission/list").secured();
    return ApiCall::fetch<QList<Mission>>(
        mapSearch(c, category, latitude, longitude, radius, searchMode, pageIndex, pageSize));
}

QCoro::Task<ApiResponse<QList<MissionBase>>>
MissionsApi::publicMissionListPublicGet(const QList<CategoryEnum> &category, const std::optional<Decimal> &latitude,
                                        const std::optional<Decimal> &longitude, const std::optional<Decimal> &radius,
                                        SearchMode searchMode, qint64 pageIndex, qint64 pageSize) const
{
    // Secured like the other list despite "public" in the path. The query is built by the same
    // helper, but the answer is read as MissionBase records, so the two results are not
    // interchangeable.
    ApiCall c = call("GET", "/mission/list/public").secured();
    return ApiCall::fetch<QList<MissionBase>>(
        mapSearch(c, category, latitude, longitude, radius, searchMode, pageIndex, pageSize));
}

QCoro::Task<ApiResponse<QList<Mission>>>
MissionsApi::myMissionsMissionMyMissionsListGet(const QString &title, qint64 pageIndex, qint64 pageSize) const
{
    const SerializerRegistry &s = serializers();
    // The title key is added unconditionally, so an empty title is still passed on as a filter
    // value rather than left out. Neither paging argument has a default here.
    return ApiCall::fetch<QList<Mission>>(call("GET", "/mission/my_missions/list")
                                              .secured()
                                              .query(QStringLiteral("title"), encodeQueryParameter(s, title))
                                              .query(QStringLiteral("pageIndex"), encodeQueryParameter(s, pageIndex))
                                              .query(QStringLiteral("pageSize"), encodeQueryParameter(s, pageSize)));
}

// With id "42" the path becomes "/mission/42". A "/" inside an id is percent-encoded and stays
// within the one segment.
QCoro::Task<ApiResponse<Mission>> MissionsApi::missionByIdMissionMissionIdGet(const QString &missionId) const
{
    return ApiCall::fetch<Mission>(
        call("GET", "/mission/{mission_id}").secured().pathParameter(QStringLiteral("mission_id"), missionId));
}

// Uses the same path as the single-mission GET, so the verb alone separates reading from deleting.
// The answer is read as a DeletedItem, not as the mission.
QCoro::Task<ApiResponse<DeletedItem>> MissionsApi::missionByIdMissionMissionIdDelete(const QString &missionId) const
{
    return ApiCall::fetch<DeletedItem>(
        call("DELETE", "/mission/{mission_id}").secured().pathParameter(QStringLiteral("mission_id"), missionId));
}

QCoro::Task<ApiResponse<Mission>> MissionsApi::missionMissionCreatePost(const MissionCreate &missionCreate) const
{
    const SerializerRegistry &s = serializers();
    // The lambda's references to `s` and `missionCreate` stay valid because jsonBody calls it
    // before this function returns; the serialized body, not the argument, travels with the task.
    return ApiCall::fetch<Mission>(
        call("POST", "/mission/create").secured().jsonBody([&] { return s.serialize(missionCreate); }));
}

QCoro::Task<ApiResponse<Mission>>
MissionsApi::missionMissionUpdateMissionIdPut(const QString &missionId, const MissionUpdate &missionUpdate) const
{
    const SerializerRegistry &s = serializers();
    // The id travels in the path and the changes in the body. Either can fail the build; if both
    // do, the serializer's error is the one thrown, because jsonBody runs last and overwrites the
    // earlier one.
    return ApiCall::fetch<Mission>(call("PUT", "/mission/update/{mission_id}")
                                       .secured()
                                       .pathParameter(QStringLiteral("mission_id"), missionId)
                                       .jsonBody([&] { return s.serialize(missionUpdate); }));
}

// Sends no body: the id in the path is the whole input. The answer is read as a Mission record.
QCoro::Task<ApiResponse<Mission>> MissionsApi::missionMissionCompleteMissionIdPut(const QString &missionId) const
{
    return ApiCall::fetch<Mission>(
        call("PUT", "/mission/complete/{mission_id}").secured().pathParameter(QStringLiteral("mission_id"), missionId));
}

QCoro::Task<ApiResponse<AcceptTasklorist>>
MissionsApi::missionMissionDropMissionMissionIdPut(const QString &missionId) const
{
    // Unlike the complete operation, this one's answer is read as an AcceptTasklorist record, so a
    // caller does not get the mission back from it.
    return ApiCall::fetch<AcceptTasklorist>(call("PUT", "/mission/drop-mission/{mission_id}")
                                                .secured()
                                                .pathParameter(QStringLiteral("mission_id"), missionId));
}

QCoro::Task<ApiResponse<Mission>>
MissionsApi::missionAttachementMissionUploadAttachemntMissionIdPhotosPost(const QString &missionId,
                                                                          const QList<MultipartFile> &files) const
{
    // The path goes out exactly as spelled here, "attachemnt" included, so changing the spelling
    // changes the address requested. Three files become three parts named "files"; an empty list
    // still sends the request, with a form that has no parts.
    return ApiCall::fetch<Mission>(call("POST", "/mission/upload_attachemnt/{mission_id}/photos")
                                       .secured()
                                       .pathParameter(QStringLiteral("mission_id"), missionId)
                                       .multipartBody(QStringLiteral("files"), files));
}

QCoro::Task<ApiResponse<Mission>>
MissionsApi::missionAttachmentMissionDeleteAttachmentMissionIdFileIdDelete(const QString &missionId,
                                                                           const QString &fileId) const
{
    // Each call fills only the placeholder with its own name, so ids "7" and "9" give
    // "/mission/delete_attachment/7/9". Both arguments are strings, and swapping them would
    // compile. If both are invalid, the error names mission_id, because the first one recorded is
    // kept.
    return ApiCall::fetch<Mission>(call("DELETE", "/mission/delete_attachment/{mission_id}/{file_id}")
                                       .secured()
                                       .pathParameter(QStringLiteral("mission_id"), missionId)
                                       .pathParameter(QStringLiteral("file_id"), fileId));
}

// Takes pageSize before pageIndex, the reverse of the mission lists. Both are qint64, so swapped
// arguments would compile without complaint.
QCoro::Task<ApiResponse<QList<MissionLink>>>
MissionsApi::missionLinksMissionMissionLinkListGet(const QString &missionId, qint64 pageSize, qint64 pageIndex) const
{
    const SerializerRegistry &s = serializers();
    // The mission id is a query value here, so pathParameter's check does not apply and an empty
    // id is still sent. For a size of 20 and index 1 the query carries pageIndex 1, then pageSize
    // 20.
    return ApiCall::fetch<QList<MissionLink>>(
        call("GET", "/mission/mission_link/list")
            .secured()
            .query(QStringLiteral("mission_id"), encodeQueryParameter(s, missionId))
            .query(QStringLiteral("pageIndex"), encodeQueryParameter(s, pageIndex))
            .query(QStringLiteral("pageSize"), encodeQueryParameter(s, pageSize)));
}

// No path or query value names a user; the request carries nothing of its own beyond the secured
// marker.
QCoro::Task<ApiResponse<QList<MissionLink>>> MissionsApi::requestByUserMissionRequestsByUserGet() const
{
    return ApiCall::fetch<QList<MissionLink>>(call("GET", "/mission/requests/by-user").secured());
}

QCoro::Task<ApiResponse<MissionLink>>
MissionsApi::userRelationMissionMissionIdHasRelationInProgressGet(const QString &missionId) const
{
    // The result is a link record, not a yes or no. An answer without a body gives absent data and
    // no error, so callers must test for it.
    return ApiCall::fetch<MissionLink>(call("GET", "/mission/{mission_id}/has-relation-in-progress")
                                           .secured()
                                           .pathParameter(QStringLiteral("mission_id"), missionId));
}

QCoro::Task<ApiResponse<MissionLink>>
MissionsApi::linkMissionMissionMissionIdRequestLinkMissionPut(const QString &missionId,
                                                              const MissionRequest &missionRequest) const
{
    const SerializerRegistry &s = serializers();
    // The trailing "/" belongs to the literal path and is kept when the placeholder is filled. The
    // body is serialized before the task is returned, so `missionRequest` need not outlive this
    // call.
    return ApiCall::fetch<MissionLink>(call("PUT", "/mission/{mission_id}/request_link_mission/")
                                           .secured()
                                           .pathParameter(QStringLiteral("mission_id"), missionId)
                                           .jsonBody([&] { return s.serialize(missionRequest); }));
}

// Expects the id of a mission link, not of a mission; both are plain strings, so the compiler
// cannot tell them apart.
QCoro::Task<ApiResponse<MissionLink>> MissionsApi::linkMissionAcceptLinkLinkIdPut(const QString &linkId) const
{
    return ApiCall::fetch<MissionLink>(
        call("PUT", "/mission/accept_link/{link_id}").secured().pathParameter(QStringLiteral("link_id"), linkId));
}

QCoro::Task<ApiResponse<MissionLink>> MissionsApi::linkMissionRejectLinkLinkIdPut(const QString &linkId) const
{
    // Differs from the accept operation only in the path's "reject_link" segment; both read the
    // answer as a MissionLink.
    return ApiCall::fetch<MissionLink>(
        call("PUT", "/mission/reject_link/{link_id}").secured().pathParameter(QStringLiteral("link_id"), linkId));
}

QCoro::Task<ApiResponse<DeletedItem>>
MissionsApi::missionLinkMissionDropMissionLinkMissionIdPut(const QString &missionId) const
{
    // Takes the mission's id although the path speaks of a link. The answer is read as a
    // DeletedItem even though the verb is PUT.
    return ApiCall::fetch<DeletedItem>(call("PUT", "/mission/drop_mission_link/{mission_id}")
                                           .secured()
                                           .pathParameter(QStringLiteral("mission_id"), missionId));
}

QCoro::Task<ApiResponse<AcceptTasklorist>>
MissionsApi::taskloristMissionAcceptTaskloristMissionLinkIdPut(const QString &missionLinkId) const
{
    // The placeholder is "mission_link_id", not the "link_id" of the accept and reject operations.
    // The name given to pathParameter must match it exactly, or the braces would stay in the path.
    return ApiCall::fetch<AcceptTasklorist>(call("PUT", "/mission/accept-tasklorist/{mission_link_id}")
                                                .secured()
                                                .pathParameter(QStringLiteral("mission_link_id"), missionLinkId));
}

// Counterpart of the accept operation above, with the same kind of id and the same result type, so
// only the path tells the two requests apart.
QCoro::Task<ApiResponse<AcceptTasklorist>>
MissionsApi::taskloristMissionDropTaskloristMissionLinkIdPut(const QString &missionLinkId) const
{
    return ApiCall::fetch<AcceptTasklorist>(call("PUT", "/mission/drop-tasklorist/{mission_link_id}")
                                                .secured()
                                                .pathParameter(QStringLiteral("mission_link_id"), missionLinkId));
}

QCoro::Task<ApiResponse<MissionRating>>
MissionsApi::userMissionRateUserUserIdPut(const QString &userId, const QString &missionId,
                                          const RatingCreateSchema &ratingCreateSchema) const
{
    const SerializerRegistry &s = serializers();
    // The input is split three ways: the rated user in the path, the mission in the query and the
    // rating in the body. An empty user id fails before sending, while an empty mission id is not
    // checked here.
    return ApiCall::fetch<MissionRating>(call("PUT", "/mission/rate-user/{user_id}")
                                             .secured()
                                             .pathParameter(QStringLiteral("user_id"), userId)
                                             .query(QStringLiteral("mission_id"), encodeQueryParameter(s, missionId))
                                             .jsonBody([&] { return s.serialize(ratingCreateSchema); }));
}

QCoro::Task<ApiResponse<UserRatingsListResponse>>
MissionsApi::userRatingsMissionUserUserIdRatingsGet(const QString &userId) const
{
    // The ratings are read as one record, not as a bare list, and no paging keys are sent.
    return ApiCall::fetch<UserRatingsListResponse>(
        call("GET", "/mission/user/{user_id}/ratings").secured().pathParameter(QStringLiteral("user_id"), userId));
}
