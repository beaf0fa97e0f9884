// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/profile/data/profile_ratings.h"

#include "http/request_options.h"
#include "model/admin.h"
#include "model/common.h"
#include "model/payment.h"
#include "model/user.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A picture picked for the work gallery, waiting for the next save. `sourcePath` is where it
// was picked from (the thumbnail draws it); the bytes are what is sent.
struct PendingUpload {
    QString fileName;
    QString contentType;
    QByteArray bytes;
    QString sourcePath;

    MultipartFile toPart() const { return MultipartFile{fileName, contentType, bytes}; }
    bool operator==(const PendingUpload &) const = default;
};

// The signed-in user's profile as every profile screen shows it. Replaced whole on each change.
// Fields marked "kept" are never written by an operation and keep their initial value.
struct ProfileState {
    std::optional<CurrentUser> currentUser;
    std::optional<QByteArray> photoBytes; // kept
    std::optional<PendingUpload> photo; // kept
    std::optional<Profile> profileDetail; // set back to none on every fill
    std::optional<PreferedLanguageItem> preferedLanguage;
    QList<Profile> profileList; // kept
    int profileListIndex = 0; // kept
    int profileListPageSize = 10; // kept
    int profileListTotalCount = 0; // kept
    QString query; // kept
    QString orderBy; // kept
    std::optional<QList<AccountTypeItem>> accountTypesFilter; // kept
    bool isLoading = false;
    bool isLoadingPhotoProfil = false;
    bool isUploadingPhotos = false; // kept
    QString errorMessage;
    std::optional<QString> profilePicture;
    QString fullName;
    QString publicName;
    std::optional<QString> expertiseField; // kept
    std::optional<QString> bio;
    QString birthday; // "dd/MM/yyyy"
    QString email;
    QString phoneNumber;
    bool isVerified = false;
    // Work-gallery pictures picked but not saved yet; none until the first pick.
    std::optional<QList<PendingUpload>> photosUploads;
    QList<QByteArray> photoThumbnails; // index for index with photosUploads
    QStringList deletedMediaIds;
    QStringList deletingMediaIds;
    QStringList media; // file ids of the saved gallery
    QList<ProfileReceivedReview> reviews;
    double averageRating = 0.0;
    qint64 totalReviews = 0;
    bool isLoadingReviews = false;
    QString reviewsErrorMessage;
    qint64 freeCoins = 0;
    qint64 paidCoins = 0;
    QList<MyPaymentHistory> transactionList;
    qint64 transactionListIndex = 0;
    qint64 transactionListpageSize = 10;
    qint64 transactionListTotalCount = 0;
    bool transactionListLoading = false;

    bool operator==(const ProfileState &) const = default;
};
