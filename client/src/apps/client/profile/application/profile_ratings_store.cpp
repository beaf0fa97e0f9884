// SPDX-License-Identifier: MIT
#include "profile_ratings_store.h"

#include "apps/client/profile/data/profile_ratings.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

#include <QPointer>

ProfileRatingsStore::ProfileRatingsStore(Dependencies dependencies, QObject *parent)
    : StateStore<ProfileRatingsState>(parent), m_deps(std::move(dependencies))
{
}

QCoro::Task<> ProfileRatingsStore::load()
{
    QPointer<ProfileRatingsStore> self(this);
    update([](ProfileRatingsState &s) {
        s.isLoadingReviews = true;
        s.reviewsErrorMessage.clear();
    });
    std::exception_ptr error;
    std::optional<ProfileRatingsResponse> response;
    try {
        response = co_await fetchProfileRatings(m_deps.backend, m_deps.userId);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (error)
        tasklora::Logger::error(QStringLiteral("Error loading ratings and reviews"));
    const QString text = error ? failureTextOf(error) : QString();
    update([&](ProfileRatingsState &s) {
        s.reviews = response ? response->items : QList<ProfileReceivedReview>();
        s.totalReviews = response ? response->total : 0;
        s.averageRating = response ? response->averageRating : 0;
        s.reviewsErrorMessage = text;
        s.isLoadingReviews = false;
    });
}
