// SPDX-License-Identifier: MIT
#pragma once

#include "helpers/async_fifo_lock.h"
#include "http_exception.h"
#include "http_response.h"
#include "request_options.h"

#include <QCoro/QCoroTask>

#include <optional>

// What a hook decides: pass on (to the next hook), resolve the call with an answer,
// or reject it with an error (straight to the caller, skipping the later hooks).
struct InterceptorFlow {
    enum class Action { Next, Resolve, Reject };
    Action action = Action::Next;
    std::optional<HttpResponse> response;
    std::optional<HttpException> error;

    static InterceptorFlow next() { return {}; }
    static InterceptorFlow resolve(HttpResponse response) { return {Action::Resolve, std::move(response), {}}; }
    static InterceptorFlow reject(HttpException error) { return {Action::Reject, {}, std::move(error)}; }
};

// A hook on the road of every request of one HttpClient. On Next, a hook's changes to
// the options, answer or error it was handed travel on.
class Interceptor {
public:
    virtual ~Interceptor();

    virtual QCoro::Task<InterceptorFlow> onRequest(RequestOptions &options);
    virtual QCoro::Task<InterceptorFlow> onResponse(HttpResponse &response);
    virtual QCoro::Task<InterceptorFlow> onError(HttpException &error);

    // What the client calls for an error; a queued interceptor takes errors one at a time.
    virtual QCoro::Task<InterceptorFlow> handleError(HttpException &error);
};

// Its error hook handles one error at a time, in arrival order.
class QueuedInterceptor : public Interceptor {
public:
    QCoro::Task<InterceptorFlow> handleError(HttpException &error) override;

private:
    AsyncFifoLock m_errorQueue;
};
