// SPDX-License-Identifier: MIT
#include "firebase_mobile_notification_service.h"
#include "helpers/stack_trace.h"
#include "services/logger/logger.h"

#include <stdexcept>

namespace {

// The platform's messaging client; there is none on this platform.
[[noreturn]] void noMessagingClient()
{
    throw std::runtime_error("No push-messaging client is available on this platform");
}

void logFailure(const std::exception &e)
{
    tasklora::Logger::error(QString::fromUtf8(e.what()), currentStackTrace());
}

} // namespace

QCoro::Task<> FirebaseMobileNotificationService::initialize()
{
    co_await requestPermissions();
    // The background handler (which does nothing) needs a client to be installed on.
}

QCoro::Task<> FirebaseMobileNotificationService::requestPermissions()
{
    try {
        noMessagingClient();
    } catch (const std::exception &e) {
        logFailure(e);
    }
    co_return;
}

QCoro::Task<std::optional<QString>> FirebaseMobileNotificationService::getRegisterationToken()
{
    try {
        noMessagingClient();
    } catch (const std::exception &e) {
        logFailure(e);
    }
    co_return std::nullopt;
}

QCoro::Task<> FirebaseMobileNotificationService::backgroundMessageHandler()
{
    co_return;
}
