// SPDX-License-Identifier: MIT
#include "failure_text.h"

#include <QCoreApplication>

// Turns a caught error into the message for the user. The overloads for an exception pointer
// unwrap it and pass on to those for a reference, which choose by dynamic type. failureMessageOf
// may leave the text unset; failureTextOf fills that gap with the translated default.
QString somethingWentWrongText()
{
    return qtTrId(kSomethingWentWrongKey);
}

FailureMessage failureMessageOf(const std::exception &error)
{
    // This also matches ConnectionFailure, whose message is unset. Types not listed here,
    // UnknownFailure and MalformedErrorBody among them, get the default text.
    if (const auto *server = dynamic_cast<const ServerFailure *>(&error))
        return server->failureMessage();
    if (const auto *auth = dynamic_cast<const AuthFailure *>(&error))
        return FailureMessage{auth->message(), {}};
    if (const auto *platform = dynamic_cast<const PlatformFailure *>(&error))
        return FailureMessage{platform->message(), {}};
    return FailureMessage{somethingWentWrongText(), {}};
}

FailureMessage failureMessageOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return failureMessageOf(e);
    } catch (...) {
    }
    // A null pointer and a thrown object outside std::exception both end here.
    return failureMessageOf(UnknownFailure());
}

namespace {

QString textOf(const FailureMessage &fm)
{
    // A missing text, or the bare key, would show the key itself: show its translation.
    if (!fm.message || *fm.message == QLatin1String(kSomethingWentWrongKey))
        return somethingWentWrongText();
    return *fm.message;
}

} // namespace

QString failureTextOf(const std::exception &error)
{
    return textOf(failureMessageOf(error));
}

QString failureTextOf(std::exception_ptr error)
{
    return textOf(failureMessageOf(std::move(error)));
}
