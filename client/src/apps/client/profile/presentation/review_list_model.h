// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/profile/data/profile_ratings.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The received reviews as the review cards show them.
class ReviewListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by ProfileRatingsModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { ReviewerNameRole = Qt::UserRole + 1, DateTextRole, RatingRole, FilledStarsRole, ReviewRole };

    explicit ReviewListModel(QObject *parent = nullptr);

    void setReviews(const QList<ProfileReceivedReview> &reviews);
    const QList<ProfileReceivedReview> &reviews() const { return m_reviews; }
    int count() const { return int(m_reviews.size()); }

    // How many of the five stars of a card are filled: the rating clamped to 0..5.
    static int filledStarsOf(int rating);
    // "dd/MM/yyyy" of the date as held, no shift.
    static QString dateTextOf(const DateTime &createdAt);
    // Counts per star value, index 0 for 1 star .. index 4 for 5; each rating clamped to 1..5.
    static QList<int> starCounts(const QList<ProfileReceivedReview> &reviews);
    // Five counts from 5 stars down to 1, for the summary bars.
    Q_INVOKABLE QList<int> barCounts() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<ProfileReceivedReview> m_reviews;
};
