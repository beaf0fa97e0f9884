// SPDX-License-Identifier: MIT
#include "review_list_model.h"

#include "services/localization/locale_format.h"

#include <algorithm>

// Holds a copy of the received reviews and serves it to QML as a flat list, one row per review.
// setReviews replaces everything at once, and data derives the date text and the filled stars from
// a review when asked. The same copy feeds barCounts, which tallies the ratings for the summary
// bars.
ReviewListModel::ReviewListModel(QObject *parent) : QAbstractListModel(parent) {}

void ReviewListModel::setReviews(const QList<ProfileReceivedReview> &reviews)
{
    // The list must change between the begin and end calls, or attached views would work with
    // stale rows. countChanged follows, when count already returns the new size.
    beginResetModel();
    m_reviews = reviews;
    endResetModel();
    emit countChanged();
}

int ReviewListModel::filledStarsOf(int rating)
{
    // The lower limit here is 0, while starCounts uses 1: a rating of 0 shows no filled star but
    // is counted under one star.
    return std::clamp(rating, 0, 5);
}

QString ReviewListModel::dateTextOf(const DateTime &createdAt)
{
    return localeformat::date(createdAt.toQDateTime());
}

QList<int> ReviewListModel::starCounts(const QList<ProfileReceivedReview> &reviews)
{
    QList<int> counts(5, 0);
    // Clamping keeps the index within 0 to 4, so a rating of 9 lands in the last slot and every
    // review is counted once.
    for (const ProfileReceivedReview &review : reviews)
        ++counts[std::clamp(review.rating, 1, 5) - 1];
    return counts;
}

QList<int> ReviewListModel::barCounts() const
{
    QList<int> counts = starCounts(m_reviews);
    // Ratings 5, 5 and 3 give 0, 0, 1, 0, 2 by star value, and 2, 0, 1, 0, 0 after the reversal.
    std::reverse(counts.begin(), counts.end());
    return counts;
}

int ReviewListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : int(m_reviews.size());
}

QVariant ReviewListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_reviews.size())
        return {};
    const ProfileReceivedReview &review = m_reviews.at(index.row());
    switch (role) {
    case ReviewerNameRole:
        return review.displayReviewerNameOrAnonymous();
    case DateTextRole:
        return dateTextOf(review.createdAt);
    case RatingRole:
        return review.rating;
    case FilledStarsRole:
        return filledStarsOf(review.rating);
    case ReviewRole:
        return review.review;
    }
    return {};
}

QHash<int, QByteArray> ReviewListModel::roleNames() const
{
    return {{ReviewerNameRole, "reviewerName"},
            {DateTextRole, "dateText"},
            {RatingRole, "rating"},
            {FilledStarsRole, "filledStars"},
            {ReviewRole, "review"}};
}
