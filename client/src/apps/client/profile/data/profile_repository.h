// SPDX-License-Identifier: MIT
#pragma once

#include "model/token.h"
#include "model/common.h"

#include <QCoro/QCoroTask>
#include <QString>

// The profile's back-end operations; the implementation forwards to the service facade.
class ProfileRepository {
public:
    virtual ~ProfileRepository() = default;

    // Both send the human-verification token in "X-Turnstile-Token".
    virtual QCoro::Task<StandardMessage> forgotPassword(ForgotPassword forgotPassword, QString captchaToken) = 0;
    virtual QCoro::Task<StandardMessage> resetPassword(ResetUserPassword resetUserPassword, QString captchaToken) = 0;
};

class ProfileRepositoryImpl : public ProfileRepository {
public:
    QCoro::Task<StandardMessage> forgotPassword(ForgotPassword forgotPassword, QString captchaToken) override;
    QCoro::Task<StandardMessage> resetPassword(ResetUserPassword resetUserPassword, QString captchaToken) override;
};
