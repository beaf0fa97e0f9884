// SPDX-License-Identifier: MIT
#pragma once

#include "connectivity_service.h"
#include "http/api_response.h"
#include "http_client_with_interceptor.h"
#include "models/page_list.h"
#include "services/failures/failure.h"
#include "services/failures/failure_mapping.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace backend_detail {
// Call: a callable yielding QCoro::Task<ApiResponse<T>>.
template<typename Call> using CallResponse = typename std::invoke_result_t<Call &>::value_type;
template<typename Call> using CallData = typename CallResponse<Call>::value_type;
} // namespace backend_detail

// Base of the service facade. Owns the back-end client (with the refresh hook) and runs
// each endpoint call inside a wrapper that turns every error into a Failure. A call is always
// tried: a back end on this machine answers whatever the system says of its network. Only
// when no answer came is the system's report asked, and it can only add to what failed
// (a server whose name could not be found while the system reports no network is "offline").
class BackendRepository {
public:
    // Base address: backendServiceEndpoint of the AppConfig in the Locator. Needs the
    // BSAuthService registered in the Locator.
    BackendRepository();
    virtual ~BackendRepository();

    HttpClientWithInterceptor &backendClient() { return m_backendClient; }
    void setConnectivityService(std::shared_ptr<ConnectivityService> service) { m_connectivity = std::move(service); }

    // The body, or none when the answer has none.
    template<typename Call> QCoro::Task<std::optional<backend_detail::CallData<Call>>> request(Call call)
    {
        return run<std::optional<backend_detail::CallData<Call>>>(std::move(call), false);
    }

    // The body; an answer without one fails with UnknownFailure.
    template<typename Call> QCoro::Task<backend_detail::CallData<Call>> requestValue(Call call)
    {
        // A named task: GCC 12 destroys a temporary argument of a co_await operand twice.
        QCoro::Task<std::optional<backend_detail::CallData<Call>>> task
            = run<std::optional<backend_detail::CallData<Call>>>(std::move(call), true);
        std::optional<backend_detail::CallData<Call>> value = co_await std::move(task);
        co_return std::move(*value);
    }

    // One page of a list: the items in order and the total from "X-Total-Count".
    template<typename Call>
    QCoro::Task<PageList<typename backend_detail::CallData<Call>::value_type>> requestList(Call call)
    {
        using Item = typename backend_detail::CallData<Call>::value_type;
        const std::shared_ptr<ConnectivityService> connectivity = m_connectivity;
        std::exception_ptr error;
        try {
            auto answer = co_await call();
            if (!answer.data)
                throw std::runtime_error("list answer without a body");
            PageList<Item> page;
            for (auto &item : *answer.data)
                page.items.append(std::move(item));
            page.total = totalCount(answer.response.headers, page.items.size());
            co_return page;
        } catch (...) {
            error = std::current_exception();
        }
        // Lists and single results fail alike.
        const std::exception_ptr failure = FailureMapping::mapped(error);
        QCoro::Task<std::optional<ConnectionFailure>> asking = offlineFailure(failure, connectivity);
        const std::optional<ConnectionFailure> offline = co_await std::move(asking);
        if (offline)
            throw *offline;
        std::rethrow_exception(failure);
    }

    // What the system's report adds to a mapped failure: a server named by a name that has to be
    // looked up, which could not be reached while `connectivity` reports no network, is "offline";
    // none for any other failure. A server given by its address (or this machine's own name)
    // needs no network to be found: one that refuses is down, whatever the system reports.
    static QCoro::Task<std::optional<ConnectionFailure>>
    offlineFailure(std::exception_ptr failure, std::shared_ptr<ConnectivityService> connectivity);
    // Whether reaching `server` ("host:port", "[v6]:port" or a host) needs a name looked up.
    static bool isLookedUp(const QString &server);
    // "X-Total-Count" (any case) read in base 10, else `itemCount`; throws std::invalid_argument.
    static qint64 totalCount(const HttpHeaders &headers, qint64 itemCount);

private:
    template<typename Result, typename Call> QCoro::Task<Result> run(Call call, bool required)
    {
        const std::shared_ptr<ConnectivityService> connectivity = m_connectivity;
        std::exception_ptr error;
        try {
            auto answer = co_await call();
            if (required && !answer.data)
                throw std::runtime_error("answer without a body");
            co_return std::move(answer.data);
        } catch (...) {
            error = std::current_exception();
        }
        // The one mapping (FailureMapping), which logs on the library logger.
        const std::exception_ptr failure = FailureMapping::mapped(error);
        QCoro::Task<std::optional<ConnectionFailure>> asking = offlineFailure(failure, connectivity);
        const std::optional<ConnectionFailure> offline = co_await std::move(asking);
        if (offline)
            throw *offline;
        std::rethrow_exception(failure);
    }

    HttpClientWithInterceptor m_backendClient;
    std::shared_ptr<ConnectivityService> m_connectivity = ConnectivityService::shared();
};
