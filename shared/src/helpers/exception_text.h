// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

// The text of a caught error, for log lines.
inline QString exceptionText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
