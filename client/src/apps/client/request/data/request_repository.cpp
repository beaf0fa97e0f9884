// SPDX-License-Identifier: MIT
#include "request_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

QCoro::Task<> RequestRepositoryImpl::rejectLink(QString linkId)
{
    const std::shared_ptr<VxServiceClientService> facade = Locator::instance().get<VxServiceClientService>();
    co_await facade->rejectMissionLink(std::move(linkId));
}

QCoro::Task<> RequestRepositoryImpl::removeRequest(QString missionId)
{
    const std::shared_ptr<VxServiceClientService> facade = Locator::instance().get<VxServiceClientService>();
    co_await facade->dropMissionLink(std::move(missionId));
}
