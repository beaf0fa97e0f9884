// SPDX-License-Identifier: MIT
#include "pin_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

// Looks the service up in the locator on each call and holds a shared pointer to it across the
// await.
QCoro::Task<Pin> PinRepositoryimpl::pinById(QString id)
{
    const std::shared_ptr<VxServiceClientService> facade = Locator::instance().get<VxServiceClientService>();
    co_return co_await facade->getPinById(std::move(id));
}
