// SPDX-License-Identifier: MIT
#pragma once

#include "model/mission_link.h"

#include <QAbstractListModel>
#include <QQmlEngine>

// The reviews a user has received, as the profile views list them: the position counted from
// 1, the reviewer's name, the stars to fill and the review text.
class UserReviewListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read through OtherUserProfileModel.reviews")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { PositionRole = Qt::UserRole + 1, StarsRole, ReviewRole, ReviewerRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(const QList<UserRatingItem> &items);

    // The filled stars of a rating: clamped to 0 … 5.
    static int filledStars(qint64 rating);
    // The reviewer's trimmed name, or "Anonymous" (shown as it is) when it is blank.
    static QString reviewerName(const UserRatingItem &item);

signals:
    void countChanged();

private:
    QList<UserRatingItem> m_items;
};
