// SPDX-License-Identifier: MIT
#pragma once

#include "services/push/notification_service.h"

#include <optional>

namespace facadetest {

// A push service that hands out a fixed token (none: this platform's answer).
class FixedTokenService : public NotificationService {
public:
    explicit FixedTokenService(std::optional<QString> token) : m_token(std::move(token)) {}
    QCoro::Task<> initialize() override { co_return; }
    QCoro::Task<> requestPermissions() override { co_return; }
    QCoro::Task<std::optional<QString>> getRegisterationToken() override
    {
        std::optional<QString> token = m_token;
        co_return token;
    }

private:
    std::optional<QString> m_token;
};

} // namespace facadetest
