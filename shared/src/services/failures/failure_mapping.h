// SPDX-License-Identifier: MIT
#pragma once

#include "failure.h"

#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <exception>
#include <optional>

class HttpException;

// The one mapping from an error of the HTTP layer to the failure family, for every caller:
// - an answer with status 401: AuthFailure (the status text, else "Unauthorized"; code 401);
// - no answer (refused, not found, no route, dropped, timed out, refused redirect, answer too
//   large): ConnectionFailure, with what failed (reasonOf) and the server that was asked;
// - 400, 409, 422 and 5xx: ServerFailure from the error body;
// - any other status: ServerFailure from the body's "message", else the status text.
// A malformed error body throws MalformedErrorBody (not a Failure).
class FailureMapping {
public:
    [[noreturn]] static void throwFor(const HttpException &error);
    // A Failure stays as it is; an HttpException is mapped; anything else becomes UnknownFailure,
    // logged with its stack trace on the library logger.
    [[noreturn]] static void rethrow(std::exception_ptr error);
    // What rethrow would throw (MalformedErrorBody included), as a value.
    static std::exception_ptr mapped(std::exception_ptr error);
    // The status of the answer the error stands for: the answer's own status, the code of
    // a Failure that came from an answer; none when no answer came (ConnectionFailure included).
    static std::optional<int> statusOf(std::exception_ptr error);

    // What a transfer without an answer tells the user, from the network layer's error: the
    // server's name unknown or the connection refused is "cannot be reached", no route or a
    // failed network session is "offline", an expired wait is "timed out"; anything else
    // (a refused redirect, a failed TLS handshake, a dropped connection) is none of these.
    static ConnectionFailure::Reason reasonOf(QNetworkReply::NetworkError error);
    static ConnectionFailure::Reason reasonOf(const HttpException &error);
    // The server as the user may be told it: its host, with the port when the address names one.
    static QString serverOf(const QUrl &url);

private:
    [[noreturn]] static void throwAsFailure(std::exception_ptr error);
};
