// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

// Whether the system reports a network. Answers true unless the platform reports no
// connection: no connectivity backend, or an unknown state, counts as online. The report never
// stops a request (a back end on loopback answers with every other network down); it is asked
// only once a request got no answer, to tell the user what failed.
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
