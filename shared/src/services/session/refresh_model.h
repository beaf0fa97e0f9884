// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The argument of the identity service's token refresh.
struct RefreshModel {
    QString refreshToken;
};
