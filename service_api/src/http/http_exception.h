// SPDX-License-Identifier: MIT
#pragma once

#include "http_response.h"
#include "request_options.h"

#include <QNetworkReply>
#include <QString>

#include <exception>
#include <optional>

enum class HttpErrorKind {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse, // an answer with a status outside 200 to 299
    cancel,
    connectionError,
    unknown,
};

// The transport error of the HTTP client. Its description never holds the address,
// so it cannot leak a query value into a log line.
class HttpException : public std::exception {
public:
    HttpException(HttpErrorKind kind, RequestOptions requestOptions, std::optional<HttpResponse> response = {},
                  std::optional<QString> message = {}, std::optional<QString> error = {},
                  std::optional<QString> stackTrace = {});

    HttpErrorKind kind() const { return m_kind; }
    const RequestOptions &requestOptions() const { return m_requestOptions; }
    RequestOptions &requestOptions() { return m_requestOptions; }
    const std::optional<HttpResponse> &response() const { return m_response; }
    // The description text.
    const std::optional<QString> &message() const { return m_message; }
    // The underlying error's text and its stack trace, when there was one.
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<QString> &stackTrace() const { return m_stackTrace; }
    // The network layer's own error when no answer came (a host not found, a refused
    // connection, no route): what the failure mapping tells the user.
    const std::optional<QNetworkReply::NetworkError> &networkError() const { return m_networkError; }
    HttpException &withNetworkError(QNetworkReply::NetworkError error)
    {
        m_networkError = error;
        return *this;
    }

    const char *what() const noexcept override;

private:
    HttpErrorKind m_kind;
    RequestOptions m_requestOptions;
    std::optional<HttpResponse> m_response;
    std::optional<QString> m_message;
    std::optional<QString> m_error;
    std::optional<QString> m_stackTrace;
    std::optional<QNetworkReply::NetworkError> m_networkError;
    QByteArray m_what;
};
