// SPDX-License-Identifier: MIT
#include "profile_ratings_store.h"

#include "apps/client/profile/data/profile_ratings.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

#include <QPointer>

// Loads the user's received ratings and publishes them as state in two updates: first the loading
// flag with the old error cleared, then the full answer or an emptied state with the failure text.
// A ticket taken at the start decides whether an answer may still be shown.
ProfileRatingsStore::ProfileRatingsStore(Dependencies dependencies, QObject *parent)
    : StateStore<ProfileRatingsState>(parent), m_deps(std::move(dependencies))
{
}

QCoro::Task<> ProfileRatingsStore::load()
{
    const QPointer<ProfileRatingsStore> self(this);
    const LatestRequest::Ticket latest = m_loads.start();
    // Copied into the coroutine frame, so the request does not depend on the store's members while
    // it is suspended.
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    const QString userId = m_deps.userId;
    update([](ProfileRatingsState &s) {
        s.isLoadingReviews = true;
        s.reviewsErrorMessage.clear();
    });
    std::exception_ptr error;
    std::optional<ProfileRatingsResponse> response;
    try {
        QCoro::Task<ProfileRatingsResponse> fetch = fetchProfileRatings(backend, userId);
        response = co_await std::move(fetch);
    } catch (...) {
        error = std::current_exception();
    }
    // Has to come before m_loads is read, since that member is gone with the store.
    if (!self)
        co_return;
    if (error)
        tasklora::Logger::error(QStringLiteral("Error loading ratings and reviews"));
    // An outdated load leaves isLoadingReviews set, because the newer load still runs or has
    // already cleared it itself.
    if (!m_loads.isCurrent(latest))
        co_return; // a later load won: its answer is the one shown
    const QString text = error ? failureTextOf(error) : QString();
    update([&](ProfileRatingsState &s) {
        s.reviews = response ? response->items : QList<ProfileReceivedReview>();
        s.totalReviews = response ? response->total : 0;
        s.averageRating = response ? response->averageRating : 0;
        s.reviewsErrorMessage = text;
        s.isLoadingReviews = false;
    });
}
