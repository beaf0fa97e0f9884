// SPDX-License-Identifier: MIT
// Ratings, the payment history and receipts.
#include "profile_provider.h"

#include "apps/client/profile/data/profile_repository.h"
#include "core/services/auth/auth_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QPointer>

using tasklora::Logger;

// Asks for the ratings of the user in the state, or of the session's user when the state has none
// yet. Failures end up in reviewsErrorMessage and are not thrown to the caller.
QCoro::Task<> ProfileProvider::loadRatingsAndReviews()
{
    QPointer<ProfileProvider> self(this);
    const quint64 generation = m_generation;
    QString userId;
    if (m_state.currentUser)
        userId = m_state.currentUser->id();
    else if (const std::optional<CurrentUser> user = sessionUser())
        userId = user->id();
    // Having no user is not an error: the ratings are emptied and no message is set.
    if (userId.isEmpty()) {
        safeUpdateState(generation, [](ProfileState &s) {
            s.reviews.clear();
            s.averageRating = 0;
            s.totalReviews = 0;
            s.isLoadingReviews = false;
            s.reviewsErrorMessage.clear();
        });
        co_return;
    }
    // Earlier reviews stay in place while the new ones load; only the old message goes.
    safeUpdateState(generation, [](ProfileState &s) {
        s.isLoadingReviews = true;
        s.reviewsErrorMessage.clear();
    });
    std::exception_ptr error;
    try {
        const std::shared_ptr<ProfileRepository> repo = repository();
        QCoro::Task<ProfileRatingsResponse> request = repo->getRatingsByUser(userId);
        const ProfileRatingsResponse response = co_await std::move(request);
        if (!self)
            co_return;
        safeUpdateState(generation, [&](ProfileState &s) {
            s.reviews = response.items;
            s.totalReviews = response.total;
            s.averageRating = response.averageRating;
            s.reviewsErrorMessage.clear();
        });
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (error) {
        Logger::error(QStringLiteral("Error loading ratings and reviews"));
        const QString text = failureText(error);
        // Clears the earlier ratings so that they do not stand beside the failure text.
        safeUpdateState(generation, [&](ProfileState &s) {
            s.reviews.clear();
            s.averageRating = 0;
            s.totalReviews = 0;
            s.reviewsErrorMessage = text;
        });
    }
    // Reached after success and failure alike, so loading ends only once the results or the
    // message are in the state.
    safeUpdateState(generation, [](ProfileState &s) { s.isLoadingReviews = false; });
}

// Replaces the held page only on success. If page 0 is shown and the request for page 1 fails, the
// items and index 0 stay, and the only change is that loading ends.
QCoro::Task<> ProfileProvider::getPaymentHistoryUser(qint64 pageIndex, qint64 pageSize)
{
    QPointer<ProfileProvider> self(this);
    const quint64 generation = m_generation;
    safeUpdateState(generation, [](ProfileState &s) { s.transactionListLoading = true; });
    std::optional<PageList<MyPaymentHistory>> page;
    try {
        const std::shared_ptr<ProfileRepository> repo = repository();
        QCoro::Task<PageList<MyPaymentHistory>> request = repo->paymentHistoryUser(pageIndex, pageSize);
        page = co_await std::move(request);
    } catch (...) {
        // None is the sign of failure that the final update tests.
        page.reset();
    }
    if (!self)
        co_return;
    safeUpdateState(generation, [&](ProfileState &s) {
        if (page) {
            s.transactionList = page->items;
            // Index and size are written together with the items, so they describe the page held
            // and not the one last asked for.
            s.transactionListIndex = pageIndex;
            s.transactionListpageSize = pageSize;
            s.transactionListTotalCount = page->total;
        }
        s.transactionListLoading = false;
    });
}

QCoro::Task<QByteArray> ProfileProvider::downloadReceipt(QString transactionId)
{
    // A copy kept in the coroutine frame, so the callable outlives a setReceiptFetch call made
    // during the download. No member is used after this, which is why there is no QPointer here.
    ReceiptFetch fetch = m_receiptFetch;
    if (!fetch) {
        // The id arrives as a value parameter and not as a capture, so it lives in the inner
        // coroutine's own frame.
        fetch = [](QString id) -> QCoro::Task<QByteArray> {
            const std::shared_ptr<VxServiceClientService> facade = Locator::instance().get<VxServiceClientService>();
            QCoro::Task<QByteArray> request = facade->getReceiptPayment(id);
            QByteArray bytes = co_await std::move(request);
            co_return bytes;
        };
    }
    QCoro::Task<QByteArray> request = fetch(transactionId);
    QByteArray bytes = co_await std::move(request);
    co_return bytes;
}
