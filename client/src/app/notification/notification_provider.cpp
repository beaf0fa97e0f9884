// SPDX-License-Identifier: MIT
#include "notification_provider.h"

#include "core/services/facade/vx_service_client_service.h"

#include "services/logger/logger.h"

#include <QPointer>

namespace {

// Loads the user's notifications and unread count into the store's state, and marks notifications
// as read through the back end. Marking changes no state itself: after a successful call the list
// and count are fetched again, while a failed one is only logged. The coroutines can outlive the
// provider, so each holds a QPointer to it and checks that after a wait before touching members.
QString notificationErrorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

NotificationProvider::NotificationProvider(Dependencies dependencies, QObject *parent)
    : StateStore<NotificationState, NotificationSource>(parent), m_deps(std::move(dependencies))
{
}

NotificationProvider::~NotificationProvider() = default;

QCoro::Task<> NotificationProvider::fetchNotifications()
{
    QPointer<NotificationProvider> self(this);
    update([](NotificationState &s) {
        s.isLoading = true;
        s.errorMessage.reset();
    });

    std::optional<PageList<Notification>> page;
    std::optional<qint64> count;
    std::optional<QString> error;
    try {
        // A local copy keeps the service alive across both waits, even if the provider and its
        // m_deps are destroyed meanwhile.
        const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
        page = co_await backend->getUsertNotifications();
        if (!self)
            co_return;
        count = co_await backend->unreadNotificationCount();
    } catch (const std::exception &e) {
        // Also reached when only the count fails; the page already read is then dropped, and the
        // previous list and count stay beside the error message.
        error = notificationErrorText(e);
    }
    if (!self)
        co_return;

    if (error)
        tasklora::Logger::error(QStringLiteral("Failed to load notifications"), *error);
    self->update([&](NotificationState &s) {
        s.isLoading = false;
        if (error) {
            s.errorMessage = error;
        } else {
            // Without an error the page is surely set, since only an exception skips its
            // assignment.
            s.notifications = page->items;
            if (count)
                s.unreadCount = int(*count);
        }
    });
}

QCoro::Task<> NotificationProvider::markAsReadAndRefresh(qint64 id)
{
    QPointer<NotificationProvider> self(this);
    try {
        const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
        QList<qint64> ids;
        ids << id;
        co_await backend->notificationAsRead(std::move(ids));
    } catch (const std::exception &e) {
        // The notification stays unread until a later mark succeeds; no refetch.
        tasklora::Logger::error(QStringLiteral("Failed to mark notification as read"), notificationErrorText(e));
        co_return;
    }
    if (!self)
        co_return;
    co_await self->fetchNotifications();
}

QCoro::Task<> NotificationProvider::markAllAsReadAndRefresh()
{
    QPointer<NotificationProvider> self(this);
    try {
        const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
        co_await backend->notificationReadAll();
    } catch (const std::exception &e) {
        tasklora::Logger::error(QStringLiteral("Failed to mark all notifications as read"), notificationErrorText(e));
        co_return;
    }
    if (!self)
        co_return;
    co_await self->fetchNotifications();
}

void NotificationProvider::markAsRead(qint64 id)
{
    // The task is dropped, not awaited: a QCoro coroutine runs on without its Task object, and
    // failures of the call are caught and logged inside.
    markAsReadAndRefresh(id);
}

void NotificationProvider::markAllAsRead()
{
    markAllAsReadAndRefresh();
}
