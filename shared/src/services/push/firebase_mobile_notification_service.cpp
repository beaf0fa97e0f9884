// SPDX-License-Identifier: MIT
#include "firebase_mobile_notification_service.h"
#include "services/logger/logger.h"

#include <atomic>

namespace {

// No messaging client answers on this platform: an optional service that is absent, said once
// per run as information, not as a failure.
void noMessagingClient()
{
    static std::atomic_bool said = false;
    if (!said.exchange(true))
        tasklora::Logger::info(QStringLiteral("No push-messaging client is available on this platform"));
}

} // namespace

QCoro::Task<> FirebaseMobileNotificationService::initialize()
{
    co_await requestPermissions();
    // The background handler (which does nothing) needs a client to be installed on.
}

QCoro::Task<> FirebaseMobileNotificationService::requestPermissions()
{
    noMessagingClient();
    co_return;
}

QCoro::Task<std::optional<QString>> FirebaseMobileNotificationService::getRegisterationToken()
{
    noMessagingClient();
    co_return std::nullopt;
}

QCoro::Task<> FirebaseMobileNotificationService::backgroundMessageHandler()
{
    co_return;
}
