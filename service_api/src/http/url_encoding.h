// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Percent-encodes everything but the unreserved characters, so a value can never
// add a segment, a query or a fragment, and "+" stays a plus on the wire.
QString encodePathSegment(const QString &value);
QString encodeQueryComponent(const QString &value);
