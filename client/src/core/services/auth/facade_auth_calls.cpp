// SPDX-License-Identifier: MIT
#include "facade_auth_calls.h"

#include "core/services/facade/vx_service_client_service.h"

// Passes the authentication calls on to the one service facade it was built with and adds no
// handling of results or errors, so an exception from the facade reaches the caller.
FacadeAuthCalls::FacadeAuthCalls(std::shared_ptr<VxServiceClientService> facade) : m_facade(std::move(facade)) {}

void FacadeAuthCalls::updateOAuthToken(const QString &accessToken)
{
    m_facade->updateOAuthToken(accessToken);
}

QCoro::Task<std::optional<CurrentUser>> FacadeAuthCalls::currentUser()
{
    // The local copy keeps the facade alive while the request is awaited, even if this object goes
    // meanwhile.
    const std::shared_ptr<VxServiceClientService> facade = m_facade;
    std::optional<CurrentUser> user = co_await facade->currentUser();
    co_return user;
}

QCoro::Task<> FacadeAuthCalls::initializeNotifications()
{
    // No push-messaging platform answers on this desktop: nothing to ask permission from.
    co_return;
}

QCoro::Task<> FacadeAuthCalls::registerDevice()
{
    const std::shared_ptr<VxServiceClientService> facade = m_facade;
    co_await facade->registerDevice();
}

QCoro::Task<> FacadeAuthCalls::unregisterDevice()
{
    const std::shared_ptr<VxServiceClientService> facade = m_facade;
    co_await facade->unregisterDevice();
}
