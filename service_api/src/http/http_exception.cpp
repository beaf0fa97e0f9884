// SPDX-License-Identifier: MIT
#include "http_exception.h"

// Composes the exception text once, in the constructor, so what() can return a pointer without
// allocating. The message is preferred, then the error text, then "null"; the pointer is valid
// while the exception lives.
HttpException::HttpException(HttpErrorKind kind, RequestOptions requestOptions, std::optional<HttpResponse> response,
                             std::optional<QString> message, std::optional<QString> error,
                             std::optional<QString> stackTrace)
    : m_kind(kind), m_requestOptions(std::move(requestOptions)), m_response(std::move(response)),
      m_message(std::move(message)), m_error(std::move(error)), m_stackTrace(std::move(stackTrace))
{
    m_what = "HttpException: " + m_message.value_or(m_error.value_or(QStringLiteral("null"))).toUtf8();
}

const char *HttpException::what() const noexcept
{
    return m_what.constData();
}
