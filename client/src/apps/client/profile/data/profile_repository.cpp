// SPDX-License-Identifier: MIT
#include "profile_repository.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/locator/locator.h"

QCoro::Task<StandardMessage> ProfileRepositoryImpl::forgotPassword(ForgotPassword forgotPassword, QString captchaToken)
{
    const std::shared_ptr<VxServiceClientService> facade = Locator::instance().get<VxServiceClientService>();
    StandardMessage answer = co_await facade->forgetPasword(std::move(forgotPassword), std::move(captchaToken));
    co_return answer;
}

QCoro::Task<StandardMessage> ProfileRepositoryImpl::resetPassword(ResetUserPassword resetUserPassword,
                                                                  QString captchaToken)
{
    const std::shared_ptr<VxServiceClientService> facade = Locator::instance().get<VxServiceClientService>();
    StandardMessage answer = co_await facade->resetPassword(std::move(resetUserPassword), std::move(captchaToken));
    co_return answer;
}
