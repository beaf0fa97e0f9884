// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

class RequestRoute {
public:
    // "/myRequests" with its child and grandchild, built once.
    static const QList<Route> &routes();
};
