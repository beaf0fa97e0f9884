// SPDX-License-Identifier: MIT
#pragma once

#include "model/date_time.h"
#include "wire_json.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

class VxServiceClientService;

// One rating the signed-in user received.
struct ProfileReceivedReview {
    QString id;
    int rating = 0; // no range is enforced
    QString review;
    DateTime createdAt;
    QString ratingById;
    // Trimmed; none instead of an empty name.
    std::optional<QString> reviewerName;

    // The trimmed name, or "Anonymous" (shown as is in every language).
    QString displayReviewerNameOrAnonymous() const;
    bool operator==(const ProfileReceivedReview &) const = default;
};

struct ProfileRatingsResponse {
    QList<ProfileReceivedReview> items;
    qint64 total = 0;
    double averageRating = 0.0;
    bool operator==(const ProfileRatingsResponse &) const = default;
};

// A ratings answer that cannot be read.
class RatingsFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the ratings answer tolerantly: numbers may come as texts or decimals, optional keys
// may be missing; a malformed rating object fails the whole answer.
class ProfileRatingsResponseParser {
public:
    // `json` null: the answer had no body. Throws RatingsFormatError.
    static ProfileRatingsResponse parse(const WireJson *json);
    static ProfileReceivedReview parseItem(const WireJson &object);
};

// The user's received ratings: its own secured GET, outside the facade's request wrapper, so
// transport errors and format errors of the tolerant reader reach the caller as they are.
QCoro::Task<ProfileRatingsResponse> fetchProfileRatings(std::shared_ptr<VxServiceClientService> backend,
                                                        QString userId);
// "/mission/user/" + the id as one encoded path segment + "/ratings".
QString profileRatingsPath(const QString &userId);
