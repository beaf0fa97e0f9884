// SPDX-License-Identifier: MIT
#include "request_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

namespace {

// Forwards each request operation to the service facade, which is looked up anew per call. Every
// method holds the facade in a local pointer, so it stays alive while the coroutine is suspended.
// Nothing is caught here, and failures reach the caller through the awaited task.
std::shared_ptr<VxServiceClientService> requestFacade()
{
    return Locator::instance().get<VxServiceClientService>();
}

} // namespace

QCoro::Task<PageList<MissionLink>> RequestRepositoryImpl::listMyRequests()
{
    const std::shared_ptr<VxServiceClientService> facade = requestFacade();
    QCoro::Task<PageList<MissionLink>> task = facade->listMissionRequestsByUser();
    co_return co_await std::move(task);
}

QCoro::Task<Mission> RequestRepositoryImpl::getMissionById(QString missionId)
{
    const std::shared_ptr<VxServiceClientService> facade = requestFacade();
    QCoro::Task<Mission> task = facade->missionByIdMissionIdGet(std::move(missionId));
    co_return co_await std::move(task);
}

QCoro::Task<> RequestRepositoryImpl::rejectLink(QString linkId)
{
    const std::shared_ptr<VxServiceClientService> facade = requestFacade();
    auto task = facade->rejectMissionLink(std::move(linkId));
    co_await std::move(task);
}

// Takes the mission's id, while rejectLink takes the link's. Both are plain strings, so the
// compiler does not notice a mix-up.
QCoro::Task<> RequestRepositoryImpl::removeRequest(QString missionId)
{
    const std::shared_ptr<VxServiceClientService> facade = requestFacade();
    auto task = facade->dropMissionLink(std::move(missionId));
    co_await std::move(task);
}
