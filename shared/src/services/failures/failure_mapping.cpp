// SPDX-License-Identifier: MIT
#include "failure_mapping.h"

#include "failure.h"
#include "failure_text.h"
#include "helpers/stack_trace.h"
#include "http/http_exception.h"
#include "services/logger/logger.h"

namespace {

// The last row of the table: the body's "message", else the status text, else the key.
QString unlistedStatusText(const HttpResponse &response)
{
    // A JSON null counts as no body, so the status text is used instead of a malformed-body error.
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
    // The bare key is a valid result here: the text functions recognise it later and show its
    // translation.
    return response.statusMessage.value_or(QString::fromLatin1(kSomethingWentWrongKey));
}

} // namespace

void FailureMapping::throwFor(const HttpException &error)
{
    const std::optional<HttpResponse> &response = error.response();
    const std::optional<int> status = response ? response->statusCode : std::nullopt;
    // A response without a status code is treated as no answer at all. The checks below can
    // therefore dereference both optionals.
    if (!response || !status)
        throw ConnectionFailure(reasonOf(error), serverOf(error.requestOptions().uri()));
    // The body is not read for a 401, so a malformed one cannot replace the AuthFailure.
    if (*status == 401)
        throw AuthFailure(response->statusMessage.value_or(QStringLiteral("Unauthorized")), 401);
    if (*status == 400 || *status == 409 || *status == 422 || *status >= 500)
        throw ServerFailure::fromErrorData(*response);
    // A status such as 404 arrives here. fromErrorInfo decodes the chosen text once more, so a
    // "message" that itself holds a JSON object is unpacked by its own keys.
    throw ServerFailure::fromErrorInfo(unlistedStatusText(*response), *status);
}

void FailureMapping::rethrow(std::exception_ptr error)
{
    std::rethrow_exception(mapped(std::move(error)));
}

std::exception_ptr FailureMapping::mapped(std::exception_ptr error)
{
    // throwAsFailure does not return normally, so the handler supplies the result on each path. It
    // catches everything, which is how a MalformedErrorBody also comes back as a value.
    try {
        throwAsFailure(std::move(error));
    } catch (...) {
        return std::current_exception();
    }
}

void FailureMapping::throwAsFailure(std::exception_ptr error)
{
    // Failure must be caught before std::exception, its base, or it would be logged and turned
    // into UnknownFailure. What throwFor throws inside its handler is not caught by the handlers
    // beside it, so it leaves unchanged.
    try {
        std::rethrow_exception(error);
    } catch (const Failure &) {
        throw;
    } catch (const HttpException &e) {
        vexworks::Logger::error(e.message().value_or(QStringLiteral("null")));
        throwFor(e);
    } catch (const std::exception &e) {
        vexworks::Logger::error(QString::fromUtf8(e.what()), currentStackTrace());
    } catch (...) {
        vexworks::Logger::error(QStringLiteral("unknown error"), currentStackTrace());
    }
    // Only the last two handlers reach this line; the first two leave by throwing.
    throw UnknownFailure();
}

std::optional<int> FailureMapping::statusOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &e) {
        // An unmapped HTTP error gives its answer's status directly, so callers may ask before or
        // after mapping.
        return e.response() ? e.response()->statusCode : std::nullopt;
    } catch (const ConnectionFailure &) {
        // This handler must precede the one for Failure: ConnectionFailure carries code 504, which
        // would otherwise pass for a status sent by the server.
        return std::nullopt;
    } catch (const Failure &e) {
        return e.code();
    } catch (...) {
    }
    return std::nullopt;
}

ConnectionFailure::Reason FailureMapping::reasonOf(QNetworkReply::NetworkError error)
{
    using Reason = ConnectionFailure::Reason;
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return Reason::Unreachable;
    // Qt reports a connect() without a route (ENETUNREACH) as an unknown network error.
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return Reason::Offline;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    // The transfer time-out aborts the reply.
    case QNetworkReply::OperationCanceledError:
        return Reason::TimedOut;
    default:
        return Reason::Other;
    }
}

ConnectionFailure::Reason FailureMapping::reasonOf(const HttpException &error)
{
    // The kind of the error is decisive for the three time-outs; the network error is consulted
    // only for other kinds, and without one the reason is Other.
    switch (error.kind()) {
    case HttpErrorKind::connectionTimeout:
    case HttpErrorKind::sendTimeout:
    case HttpErrorKind::receiveTimeout:
        return ConnectionFailure::Reason::TimedOut;
    default:
        break;
    }
    return error.networkError() ? reasonOf(*error.networkError()) : ConnectionFailure::Reason::Other;
}

QString FailureMapping::serverOf(const QUrl &url)
{
    const QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty())
        return {};
    // An IPv6 address reads as one only in brackets once a port follows.
    const QString shown = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    // QUrl gives -1 when the address names no port, so a default port is not added: a host with
    // port 8080 reads host:8080, and without one just host.
    return url.port() >= 0 ? shown + QLatin1Char(':') + QString::number(url.port()) : host;
}
