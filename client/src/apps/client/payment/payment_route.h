// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/router/route.h"

class PaymentRoute {
public:
    // "/payment" with its result pages, built once.
    static const QList<Route> &routes();
};
