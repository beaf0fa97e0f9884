// SPDX-License-Identifier: MIT
#pragma once

#include "search_center.h"

#include "helpers/stack_trace.h"
#include "http/http_client.h"
#include "services/http/backend_repository.h"
#include "services/logger/logger.h"

#include <QCoro/QCoroTask>

#include <optional>

// What the facade's operations share in reading an answer.
namespace facade_answers {

// Facade operations hand the wrapper's task on instead of awaiting a call built inside a
// co_await expression: GCC 12 may destroy such argument temporaries twice.

// The body the operation requires; an answer without one fails like the wrapper's own check.
template<typename T> inline QCoro::Task<T> requireBody(QCoro::Task<std::optional<T>> task)
{
    std::optional<T> value = co_await std::move(task);
    if (!value) {
        vexworks::Logger::error(QStringLiteral("answer without a body"), currentStackTrace());
        throw UnknownFailure();
    }
    T result = std::move(*value);
    co_return result;
}

// Waits for the call and drops its answer.
template<typename T> inline QCoro::Task<> dropBody(QCoro::Task<T> task)
{
    T dropped = co_await std::move(task);
    Q_UNUSED(dropped);
}

// The centre's three query values; all none without a centre.
struct MapQuery {
    std::optional<Decimal> latitude;
    std::optional<Decimal> longitude;
    std::optional<Decimal> radius;
};

inline MapQuery mapQuery(const std::optional<SearchCenter> &center)
{
    if (!center)
        return {};
    return {center->geolocation.latitude(), center->geolocation.longitude(), center->searchRadius};
}

[[noreturn]] inline void throwBadResponse(const HttpResponse &response, const QString &message)
{
    throw HttpException(HttpErrorKind::badResponse, response.requestOptions, response, message);
}

} // namespace facade_answers
