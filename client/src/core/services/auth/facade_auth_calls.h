// SPDX-License-Identifier: MIT
#pragma once

#include "auth_facade_calls.h"

#include <memory>

// Puts the small AuthFacadeCalls interface in front of the service facade; the shared pointer held
// here keeps that facade alive for as long as this object lives.
class VxServiceClientService;

// The authentication service's calls on the one service facade.
class FacadeAuthCalls : public AuthFacadeCalls {
public:
    explicit FacadeAuthCalls(std::shared_ptr<VxServiceClientService> facade);

    void updateOAuthToken(const QString &accessToken) override;
    QCoro::Task<std::optional<CurrentUser>> currentUser() override;
    QCoro::Task<> initializeNotifications() override;
    QCoro::Task<> registerDevice() override;
    QCoro::Task<> unregisterDevice() override;

private:
    std::shared_ptr<VxServiceClientService> m_facade;
};
