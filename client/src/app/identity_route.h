// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

class IdentityRoute {
public:
    // "/login", "/resetPassword", "/newPassword", "/notFound", built once.
    static const QList<Route> &routes();
};
