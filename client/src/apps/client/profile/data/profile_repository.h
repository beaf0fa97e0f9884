// SPDX-License-Identifier: MIT
#pragma once

#include "profile_ratings.h"

#include "http/request_options.h"
#include "model/common.h"
#include "model/payment.h"
#include "model/token.h"
#include "model/user.h"
#include "models/page_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The profile's back-end operations. The implementation forwards each to the service facade
// (taken from the locator at every call); failures pass through unchanged.
class ProfileRepository {
public:
    virtual ~ProfileRepository() = default;

    // Its own secured GET, outside the request wrapper: transport errors and format errors of
    // the tolerant reader reach the caller as they are.
    virtual QCoro::Task<ProfileRatingsResponse> getRatingsByUser(QString userId) = 0;
    virtual QCoro::Task<PageList<MyPaymentHistory>> paymentHistoryUser(qint64 pageIndex, qint64 pageSize) = 0;
    // None when the answer has no user.
    virtual QCoro::Task<std::optional<User>> updateMember(QString userId, UserUpdate update) = 0;
    // Sent also with no file: the request then carries no "files" part.
    virtual QCoro::Task<> uploadWorkGalleryPhoto(QList<MultipartFile> files, QString userId) = 0;
    virtual QCoro::Task<std::optional<User>> uploadUserPicture(MultipartFile file, QString userId) = 0;
    virtual QCoro::Task<std::optional<User>> deleteUserPhoto(QString photoId, QString userId) = 0;
    virtual QCoro::Task<> deleteWorkGalleryPhoto(QString fileId, QString userId) = 0;
    virtual QCoro::Task<std::optional<User>> getUserById(QString userId) = 0;

    // Both send the human-verification token in "X-Turnstile-Token".
};

class ProfileRepositoryImpl : public ProfileRepository {
public:
    QCoro::Task<ProfileRatingsResponse> getRatingsByUser(QString userId) override;
    QCoro::Task<PageList<MyPaymentHistory>> paymentHistoryUser(qint64 pageIndex, qint64 pageSize) override;
    QCoro::Task<std::optional<User>> updateMember(QString userId, UserUpdate update) override;
    QCoro::Task<> uploadWorkGalleryPhoto(QList<MultipartFile> files, QString userId) override;
    QCoro::Task<std::optional<User>> uploadUserPicture(MultipartFile file, QString userId) override;
    QCoro::Task<std::optional<User>> deleteUserPhoto(QString photoId, QString userId) override;
    QCoro::Task<> deleteWorkGalleryPhoto(QString fileId, QString userId) override;
    QCoro::Task<std::optional<User>> getUserById(QString userId) override;

    // "/mission/user/" + the id as one encoded path segment + "/ratings".
    static QString ratingsPath(const QString &userId);
};
