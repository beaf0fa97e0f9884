// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/profile/data/profile_ratings.h"

#include "http/request_options.h"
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

// The signed-in user's own data as the profile form and the photo show it.
struct ProfileFormState {
    // None until the profile was filled from the session.
    std::optional<CurrentUser> currentUser;
    std::optional<PreferedLanguageItem> preferedLanguage;
    bool isLoading = false;
    bool isLoadingPhotoProfil = false;
    QString errorMessage;
    std::optional<QString> profilePicture;
    QString fullName;
    QString publicName;
    std::optional<QString> bio;
    QString birthday; // "dd/MM/yyyy"
    QString email;
    QString phoneNumber;
    bool isVerified = false;

    bool operator==(const ProfileFormState &) const = default;
};

// The work gallery: the saved pictures and those picked but not saved yet.
struct ProfileGalleryState {
    // Picked but not saved yet; none until the first pick.
    std::optional<QList<PendingUpload>> photosUploads;
    QList<QByteArray> photoThumbnails; // index for index with photosUploads
    QStringList deletingMediaIds;
    QStringList media; // file ids of the saved gallery
    QString errorMessage;

    bool operator==(const ProfileGalleryState &) const = default;
};

// The ratings the signed-in user received.
struct ProfileRatingsState {
    QList<ProfileReceivedReview> reviews;
    double averageRating = 0.0;
    qint64 totalReviews = 0;
    bool isLoadingReviews = false;
    QString reviewsErrorMessage;

    bool operator==(const ProfileRatingsState &) const = default;
};

// The coin balances and one page of the payment history.
struct WalletState {
    qint64 freeCoins = 0;
    qint64 paidCoins = 0;
    QList<MyPaymentHistory> transactionList;
    qint64 transactionListIndex = 0;
    qint64 transactionListpageSize = 10;
    qint64 transactionListTotalCount = 0;
    bool transactionListLoading = false;

    bool operator==(const WalletState &) const = default;
};
