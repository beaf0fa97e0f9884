// SPDX-License-Identifier: MIT
#include "backend_repository.h"
#include "helpers/stack_trace.h"
#include "services/config/app_config.h"
#include "services/failures/failure_text.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

namespace {

bool isTimeout(HttpErrorKind kind)
{
    return kind == HttpErrorKind::connectionTimeout || kind == HttpErrorKind::sendTimeout ||
           kind == HttpErrorKind::receiveTimeout;
}

[[noreturn]] void rethrowOther(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        vexworks::Logger::error(QString::fromUtf8(e.what()), currentStackTrace());
    } catch (...) {
        vexworks::Logger::error(QStringLiteral("unknown error"), currentStackTrace());
    }
    throw UnknownFailure();
}

// The last row of request's table: the body's "message", else the status text, else the key.
QString unlistedStatusText(const HttpResponse &response)
{
    if (response.data && !response.data->is_null()) {
        if (!response.data->is_object())
            throw MalformedErrorBody("error body is not an object");
        const auto it = response.data->find("message");
        if (it != response.data->end() && !it->is_null()) {
            if (!it->is_string())
                throw MalformedErrorBody("error body: \"message\" is not a text");
            return QString::fromStdString(it->get<std::string>());
        }
    }
    return response.statusMessage.value_or(QString::fromLatin1(kSomethingWentWrongKey));
}

} // namespace

BackendRepository::BackendRepository()
{
    m_backendClient.httpClient().setBaseUrl(Locator::instance().call<AppConfig>().backendServiceEndpoint());
}

BackendRepository::~BackendRepository() = default;

void BackendRepository::rethrowAsFailure(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &e) {
        vexworks::Logger::error(e.message().value_or(QStringLiteral("null")));
        const std::optional<HttpResponse> &response = e.response();
        const std::optional<int> status = response ? response->statusCode : std::nullopt;
        if (response && status == 401)
            throw AuthFailure(response->statusMessage.value_or(QStringLiteral("Unauthorized")), 401);
        if (isTimeout(e.kind()) || !response)
            throw ServerFailure(FailureMessage{}, 504);
        if (status == 400 || status == 409 || status == 422 || (status && *status >= 500))
            throw ServerFailure::fromErrorData(*response);
        throw ServerFailure::fromErrorInfo(unlistedStatusText(*response), status.value_or(500));
    } catch (...) {
        // Not a transport error: handled below.
    }
    rethrowOther(error);
}

void BackendRepository::rethrowAsListFailure(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &e) {
        vexworks::Logger::error(QStringLiteral("HttpException ") + e.message().value_or(QStringLiteral("null")));
        const std::optional<HttpResponse> &response = e.response();
        const std::optional<int> status = response ? response->statusCode : std::nullopt;
        if (response && status == 401)
            throw AuthFailure(response->statusMessage.value_or(QStringLiteral("Unauthorized")), std::nullopt);
        if (response && (status == 400 || (status && *status >= 500)))
            throw ServerFailure::fromErrorData(*response);
        throw ServerFailure::fromErrorInfo(e.message().value_or(QString()));
    } catch (...) {
        // Not a transport error: handled below.
    }
    rethrowOther(error);
}

qint64 BackendRepository::totalCount(const HttpHeaders &headers, qint64 itemCount)
{
    const std::optional<QString> value = headers.value(QStringLiteral("X-Total-Count"));
    if (!value)
        return itemCount;
    // Repeated headers arrive joined by commas: the first value counts.
    const QString first = value->section(QLatin1Char(','), 0, 0).trimmed();
    bool ok = false;
    const qint64 total = first.toLongLong(&ok, 10);
    if (!ok)
        throw std::invalid_argument("X-Total-Count is not a whole number");
    return total;
}
