// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

// Whether a network is present. Answers true unless the platform reports no
// connection: no connectivity backend, or an unknown state, counts as online.
class ConnectivityService {
public:
    ConnectivityService() = default;
    // A fixed check in place of the platform's (tests, or hosts without a backend).
    explicit ConnectivityService(std::function<bool()> check) : m_check(std::move(check)) {}
    virtual ~ConnectivityService() = default;

    virtual QCoro::Task<bool> isConnectedToNetwork();

    // The process-wide service, created at first use.
    static std::shared_ptr<ConnectivityService> shared();

private:
    std::function<bool()> m_check;
};
