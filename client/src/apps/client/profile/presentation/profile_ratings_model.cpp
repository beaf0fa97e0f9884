// SPDX-License-Identifier: MIT
#include "profile_ratings_model.h"

#include "review_list_model.h"

#include "apps/client/profile/application/profile_ratings_store.h"

// Mirrors the ratings store for QML: single values are read straight from the store's state, while
// the reviews are copied into a child list model. The constructor fills that list once by hand,
// and after that onStoreChanged refreshes it on store changes. Loading starts only through
// startLoadRatingsAndReviews, and its outcome arrives through the same callback. Without a store
// the getters return zero, false or empty text.
ProfileRatingsModel::ProfileRatingsModel(QObject *parent)
    : QObject(parent), m_reviews(new ReviewListModel(this)), m_store(this, [this] { onStoreChanged(); })
{
    if (m_store)
        m_reviews->setReviews(m_store->state().reviews);
}

ProfileRatingsModel::~ProfileRatingsModel() = default;

void ProfileRatingsModel::onStoreChanged()
{
    const QList<ProfileReceivedReview> reviews = m_store ? m_store->state().reviews : QList<ProfileReceivedReview>();
    // The list is replaced only when it differs, because setReviews resets the whole model.
    // stateChanged is still emitted below, as the average, the loading flag or the error may have
    // changed alone.
    if (reviews != m_reviews->reviews())
        m_reviews->setReviews(reviews);
    emit stateChanged();
}

double ProfileRatingsModel::averageRating() const
{
    return m_store ? m_store->state().averageRating : 0.0;
}

qint64 ProfileRatingsModel::totalReviews() const
{
    return m_store ? m_store->state().totalReviews : 0;
}

bool ProfileRatingsModel::isLoadingReviews() const
{
    return m_store && m_store->state().isLoadingReviews;
}

QString ProfileRatingsModel::reviewsErrorMessage() const
{
    return m_store ? m_store->state().reviewsErrorMessage : QString();
}

void ProfileRatingsModel::startLoadRatingsAndReviews()
{
    if (!m_store)
        return;
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    m_running.push_back(m_store->load());
}
