// SPDX-License-Identifier: MIT
#pragma once

#include "api_group.h"
#include "model/report.h"
#include "model/user.h"
#include "wire_json_fwd.h"

// "/users/": profiles, photo, work gallery and abuse reports; every operation secured.
class UsersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    // GET "/users/{id}", always with "user-language: en".
    QCoro::Task<ApiResponse<User>> userByIdUsersIdGet(const QString &id) const;
    // PUT "/users/{user_id}/user".
    QCoro::Task<ApiResponse<User>> userUsersUserIdUserPut(const QString &userId, const UserUpdate &userUpdate) const;
    // POST "/users/upload_user_photo/{user_id}/photo", multipart field "file".
    QCoro::Task<ApiResponse<User>> userPhotoUsersUploadUserPhotoUserIdPhotoPost(const QString &userId,
                                                                                const MultipartFile &file) const;
    // DELETE "/users/delete_photo/{user_id}/{photo_id}".
    QCoro::Task<ApiResponse<User>> userPhotoUsersDeletePhotoUserIdPhotoIdDelete(const QString &userId,
                                                                                const QString &photoId) const;
    // POST "/users/upload_user_photo/{user_id}/work-gallery", one "files" part per file.
    QCoro::Task<ApiResponse<User>>
    userWorkGalleryPhotosUsersUploadUserPhotoUserIdWorkGalleryPost(const QString &userId,
                                                                   const QList<MultipartFile> &files) const;
    // DELETE "/users/delete_work_gallery_photo/{user_id}/work-gallery/{file_id}"; any JSON value.
    QCoro::Task<ApiResponse<WireJson>>
    userWorkGalleryPhotoUsersDeleteWorkGalleryPhotoUserIdWorkGalleryFileIdDelete(const QString &userId,
                                                                                 const QString &fileId) const;
    // PUT "/users/report-abuse-user/{user_id}"; any JSON value.
    QCoro::Task<ApiResponse<WireJson>>
    abuseUserUsersReportAbuseUserUserIdPut(const QString &userId, const UserReportCreate &userReportCreate) const;
};
