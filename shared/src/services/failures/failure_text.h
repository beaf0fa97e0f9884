// SPDX-License-Identifier: MIT
#pragma once

#include "failure.h"

#include <QString>

#include <exception>

// The key of the default failure text.
inline constexpr const char *kSomethingWentWrongKey = "Failure_Something_went_wrong";

// The translated default text, in the locale current now.
QString somethingWentWrongText();

// The message rule. Any error that is not a Failure counts as an UnknownFailure.
FailureMessage failureMessageOf(const std::exception &error);
FailureMessage failureMessageOf(std::exception_ptr error);
// The text to show; a missing text (or the bare default key) is shown translated. The map and
// the lists keep a FailureStatus instead: it tells a server that cannot be reached, a network
// that is down and a time-out apart, and its text follows the language.
QString failureTextOf(const std::exception &error);
QString failureTextOf(std::exception_ptr error);
