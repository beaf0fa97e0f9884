// SPDX-License-Identifier: MIT
#include "report_abuse_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

// Looks up the service facade at each call and forwards the report to it; the local pointer keeps
// the facade alive until the answer arrives.
QCoro::Task<> ReportAbuseRepositoryImpl::reportUser(std::optional<QString> description, QString reason, QString userId)
{
    const std::shared_ptr<VxServiceClientService> facade = Locator::instance().get<VxServiceClientService>();
    co_await facade->reportUser(std::move(description), std::move(reason), std::move(userId));
}
