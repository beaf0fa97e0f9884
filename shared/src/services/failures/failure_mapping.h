// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <optional>

class HttpException;

// The one mapping from an error of the HTTP layer to the failure family, for every caller:
// - an answer with status 401: AuthFailure (the status text, else "Unauthorized"; code 401);
// - no answer (refused, dropped, timed out, refused redirect, answer too large): ConnectionFailure;
// - 400, 409, 422 and 5xx: ServerFailure from the error body;
// - any other status: ServerFailure from the body's "message", else the status text.
// A malformed error body throws MalformedErrorBody (not a Failure).
class FailureMapping {
public:
    [[noreturn]] static void throwFor(const HttpException &error);
    // A Failure stays as it is; an HttpException is mapped; anything else becomes UnknownFailure,
    // logged with its stack trace on the library logger.
    [[noreturn]] static void rethrow(std::exception_ptr error);
    // The status of the answer the error stands for: the answer's own status, the code of
    // a Failure that came from an answer; none when no answer came (ConnectionFailure included).
    static std::optional<int> statusOf(std::exception_ptr error);
};
