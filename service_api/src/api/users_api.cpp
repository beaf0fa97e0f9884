// SPDX-License-Identifier: MIT
#include "users_api.h"
#include "api_decoder.h"

// Builds the profile, photo, work gallery and abuse report requests, all secured and all addressed
// by an id in the route. Edits are sent as JSON through the serializer registry, uploads as
// multipart bodies, and deletions need only their route. The profile and photo operations answer
// with a User, so a caller gets the user back from the same request; deleting a gallery photo and
// reporting a user give a raw WireJson value.
QCoro::Task<ApiResponse<User>> UsersApi::userByIdUsersIdGet(const QString &id) const
{
    return ApiCall::fetch<User>(call("GET", "/users/{id}")
                                    .secured()
                                    .pathParameter(QStringLiteral("id"), id)
                                    .header(QStringLiteral("user-language"), QStringLiteral("en")));
}

QCoro::Task<ApiResponse<User>> UsersApi::userUsersUserIdUserPut(const QString &userId,
                                                                const UserUpdate &userUpdate) const
{
    const SerializerRegistry &s = serializers();
    // The lambda keeps references to the registry and to the caller's `userUpdate`, so the update
    // must stay alive until the body is written.
    return ApiCall::fetch<User>(
        call("PUT", "/users/{user_id}/user").secured().pathParameter(QStringLiteral("user_id"), userId).jsonBody([&] {
            return s.serialize(userUpdate);
        }));
}

QCoro::Task<ApiResponse<User>> UsersApi::userPhotoUsersUploadUserPhotoUserIdPhotoPost(const QString &userId,
                                                                                      const MultipartFile &file) const
{
    // multipartBody takes a list of files, so the single file is wrapped in a list of one. The
    // field name is the singular "file", unlike the gallery upload.
    return ApiCall::fetch<User>(call("POST", "/users/upload_user_photo/{user_id}/photo")
                                    .secured()
                                    .pathParameter(QStringLiteral("user_id"), userId)
                                    .multipartBody(QStringLiteral("file"), {file}));
}

QCoro::Task<ApiResponse<User>> UsersApi::userPhotoUsersDeletePhotoUserIdPhotoIdDelete(const QString &userId,
                                                                                      const QString &photoId) const
{
    // Two placeholders need two pathParameter calls, each matched by name. Both ids are strings,
    // so swapping the arguments would compile and address the wrong resource.
    return ApiCall::fetch<User>(call("DELETE", "/users/delete_photo/{user_id}/{photo_id}")
                                    .secured()
                                    .pathParameter(QStringLiteral("user_id"), userId)
                                    .pathParameter(QStringLiteral("photo_id"), photoId));
}

QCoro::Task<ApiResponse<User>>
UsersApi::userWorkGalleryPhotosUsersUploadUserPhotoUserIdWorkGalleryPost(const QString &userId,
                                                                         const QList<MultipartFile> &files) const
{
    // The list is handed over as it is, with no check here for an empty one. The field name is the
    // plural "files", and the route differs from the single photo upload only in its last segment.
    return ApiCall::fetch<User>(call("POST", "/users/upload_user_photo/{user_id}/work-gallery")
                                    .secured()
                                    .pathParameter(QStringLiteral("user_id"), userId)
                                    .multipartBody(QStringLiteral("files"), files));
}

QCoro::Task<ApiResponse<WireJson>>
UsersApi::userWorkGalleryPhotoUsersDeleteWorkGalleryPhotoUserIdWorkGalleryFileIdDelete(const QString &userId,
                                                                                       const QString &fileId) const
{
    // The result stays a WireJson because no model type is bound to this answer; a caller that
    // needs a field must check the value's shape first.
    return ApiCall::fetch<WireJson>(call("DELETE", "/users/delete_work_gallery_photo/{user_id}/work-gallery/{file_id}")
                                        .secured()
                                        .pathParameter(QStringLiteral("user_id"), userId)
                                        .pathParameter(QStringLiteral("file_id"), fileId));
}

QCoro::Task<ApiResponse<WireJson>>
UsersApi::abuseUserUsersReportAbuseUserUserIdPut(const QString &userId, const UserReportCreate &userReportCreate) const
{
    const SerializerRegistry &s = serializers();
    // The reported user is named by the route, and the body carries only the report itself.
    return ApiCall::fetch<WireJson>(call("PUT", "/users/report-abuse-user/{user_id}")
                                        .secured()
                                        .pathParameter(QStringLiteral("user_id"), userId)
                                        .jsonBody([&] { return s.serialize(userReportCreate); }));
}
