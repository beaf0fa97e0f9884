// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/router/route.h"

class IdentityRoute {
public:
    // "/login", "/resetPassword", "/newPassword", "/notFound", built once.
    static const QList<Route> &routes();
};
