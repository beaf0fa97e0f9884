// SPDX-License-Identifier: MIT
#include "interceptor.h"

// The default hooks pass everything on, and errors enter through handleError(), which forwards to
// onError(). The queued variant first awaits its lock, so that a slow onError() finishes before
// the next one starts.
Interceptor::~Interceptor() = default;

QCoro::Task<InterceptorFlow> Interceptor::onRequest(RequestOptions &)
{
    co_return InterceptorFlow::next();
}

QCoro::Task<InterceptorFlow> Interceptor::onResponse(HttpResponse &)
{
    co_return InterceptorFlow::next();
}

QCoro::Task<InterceptorFlow> Interceptor::onError(HttpException &)
{
    co_return InterceptorFlow::next();
}

QCoro::Task<InterceptorFlow> Interceptor::handleError(HttpException &error)
{
    co_return co_await onError(error);
}

QCoro::Task<InterceptorFlow> QueuedInterceptor::handleError(HttpException &error)
{
    co_await m_errorQueue.acquire();
    AsyncFifoLock::Guard guard(m_errorQueue);
    co_return co_await onError(error);
}
