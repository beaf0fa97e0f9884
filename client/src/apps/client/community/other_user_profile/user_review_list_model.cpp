// SPDX-License-Identifier: MIT
#include "user_review_list_model.h"

#include <algorithm>

// Serves a flat list of received ratings to the profile views, turning each raw item into display
// values as a role is read. New items replace the whole list through a model reset, and equal
// lists are ignored.
int UserReviewListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant UserReviewListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const UserRatingItem &item = m_items.at(index.row());
    switch (role) {
    case PositionRole:
        return index.row() + 1;
    case StarsRole:
        return filledStars(item.rating());
    case ReviewRole:
        return item.review().value_or(QString());
    case ReviewerRole:
        return reviewerName(item);
    default:
        return {};
    }
}

QHash<int, QByteArray> UserReviewListModel::roleNames() const
{
    return {{PositionRole, "position"}, {StarsRole, "stars"}, {ReviewRole, "review"}, {ReviewerRole, "reviewer"}};
}

void UserReviewListModel::setItems(const QList<UserRatingItem> &items)
{
    if (items == m_items)
        return;
    // Compared before the assignment below overwrites the old list.
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = items;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

QString UserReviewListModel::reviewerName(const UserRatingItem &item)
{
    const QString name = item.reviewerName().trimmed();
    return name.isEmpty() ? QStringLiteral("Anonymous") : name;
}

int UserReviewListModel::filledStars(qint64 rating)
{
    // Clamped while still 64 bits wide, so narrowing to int cannot distort a large value: 7 gives
    // 5, -2 gives 0.
    return int(std::clamp<qint64>(rating, 0, 5));
}
