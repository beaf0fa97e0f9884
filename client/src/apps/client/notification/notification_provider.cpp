// SPDX-License-Identifier: MIT
#include "notification_provider.h"

#include "notification_repository.h"

#include "apps/client/community/signed_in_user.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QPointer>

namespace {

// Loads the notification list and the unread count into one state value and sends mark-as-read
// requests through the repository. State changes pass through setState, which signals only on a
// real difference. The coroutines note m_epoch and a QPointer before they suspend and check both
// after resuming, so reset(), triggered by a change of the signed-in user, cuts off answers still
// under way. Marking does not edit the list locally: the list is fetched again once the mark
// request has succeeded.
QString notificationErrorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

NotificationProvider::NotificationProvider(RepositoryReader repository, SignedInUser *user, QObject *parent)
    : NotificationSource(parent), m_repository(std::move(repository)),
      m_user(user ? user : SignedInUser::fromLocator(this))
{
    // Reparenting makes this object the owner whichever way the user was obtained, so the raw
    // m_user pointer needs no delete.
    m_user->setParent(this);
    connect(m_user, &SignedInUser::changed, this, &NotificationProvider::reset);
}

NotificationProvider::~NotificationProvider() = default;

std::shared_ptr<NotificationProvider> NotificationProvider::fromLocator()
{
    return std::make_shared<NotificationProvider>([] { return Locator::instance().get<NotificationRepository>(); },
                                                  nullptr);
}

void NotificationProvider::setState(NotificationState next)
{
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit stateChanged();
}

void NotificationProvider::reset()
{
    // The bump comes before setState because listeners may run inside its signal: a fetch they
    // start must take the new epoch, or its answer would be dropped.
    ++m_epoch;
    setState(NotificationState{});
}

QCoro::Task<> NotificationProvider::fetchNotifications()
{
    QPointer<NotificationProvider> self(this);
    const quint64 epoch = m_epoch;

    // Starting from a copy keeps the old list and count on display while the new ones load.
    NotificationState loading = m_state;
    loading.isLoading = true;
    loading.errorMessage.reset();
    setState(loading);

    std::optional<PageList<Notification>> page;
    std::optional<qint64> count;
    std::optional<QString> error;
    try {
        const std::shared_ptr<NotificationRepository> repository = m_repository();
        page = co_await repository->getNotifications();
        if (!self || self->m_epoch != epoch)
            co_return;
        // Both answers are gathered before the state is touched. If this second call throws, the
        // page already loaded is discarded too, and the old list and count stay beside the error
        // message.
        count = co_await repository->unreadNotificationCount();
    } catch (const std::exception &e) {
        error = notificationErrorText(e);
    }
    if (!self || self->m_epoch != epoch)
        co_return;

    NotificationState next = self->m_state;
    next.isLoading = false;
    if (error) {
        tasklora::Logger::error(QStringLiteral("Failed to load notifications"), *error);
        next.errorMessage = error;
    } else {
        next.notifications = page->items;
        // Without a count the earlier one stays: if unreadCount was 5 and the answer is none, it
        // remains 5.
        if (count)
            next.unreadCount = int(*count);
    }
    self->setState(std::move(next));
}

QCoro::Task<> NotificationProvider::markAsReadAndRefresh(qint64 id)
{
    QPointer<NotificationProvider> self(this);
    const quint64 epoch = m_epoch;
    try {
        const std::shared_ptr<NotificationRepository> repository = m_repository();
        QList<qint64> ids;
        ids << id;
        co_await repository->markAsRead(std::move(ids));
    } catch (const std::exception &e) {
        // The notification stays unread until a later mark succeeds; no refetch.
        tasklora::Logger::error(QStringLiteral("Failed to mark notification as read"), notificationErrorText(e));
        co_return;
    }
    // After a reset the fetch is skipped, since this mark belonged to the previous user's session.
    if (!self || self->m_epoch != epoch)
        co_return;
    co_await self->fetchNotifications();
}

QCoro::Task<> NotificationProvider::markAllAsReadAndRefresh()
{
    QPointer<NotificationProvider> self(this);
    const quint64 epoch = m_epoch;
    try {
        const std::shared_ptr<NotificationRepository> repository = m_repository();
        co_await repository->notificationReadAll();
    } catch (const std::exception &e) {
        tasklora::Logger::error(QStringLiteral("Failed to mark all notifications as read"), notificationErrorText(e));
        co_return;
    }
    if (!self || self->m_epoch != epoch)
        co_return;
    co_await self->fetchNotifications();
}

void NotificationProvider::markAsRead(qint64 id)
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle, and failures are logged inside.
    markAsReadAndRefresh(id);
}

void NotificationProvider::markAllAsRead()
{
    markAllAsReadAndRefresh();
}
