// SPDX-License-Identifier: MIT
#include "notification_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

namespace {

// Passes each notification request on to the service facade and hands the answer back unchanged.
// The facade is looked up in the locator on every call, so nothing is cached between requests.
// Errors are not caught here and reach whoever awaits the task.
std::shared_ptr<VxServiceClientService> notificationFacade()
{
    return Locator::instance().get<VxServiceClientService>();
}

} // namespace

QCoro::Task<PageList<Notification>> NotificationRepositoryImpl::getNotifications()
{
    // The local shared pointer lives in the coroutine's frame, so the facade stays alive until the
    // answer arrives, even if the locator lets go of it meanwhile.
    const std::shared_ptr<VxServiceClientService> facade = notificationFacade();
    PageList<Notification> page = co_await facade->getUsertNotifications();
    co_return page;
}

QCoro::Task<std::optional<qint64>> NotificationRepositoryImpl::unreadNotificationCount()
{
    const std::shared_ptr<VxServiceClientService> facade = notificationFacade();
    std::optional<qint64> count = co_await facade->unreadNotificationCount();
    co_return count;
}

QCoro::Task<StandardMessage> NotificationRepositoryImpl::markAsRead(QList<qint64> ids)
{
    const std::shared_ptr<VxServiceClientService> facade = notificationFacade();
    StandardMessage answer = co_await facade->notificationAsRead(std::move(ids));
    co_return answer;
}

QCoro::Task<> NotificationRepositoryImpl::notificationReadAll()
{
    const std::shared_ptr<VxServiceClientService> facade = notificationFacade();
    co_await facade->notificationReadAll();
}
