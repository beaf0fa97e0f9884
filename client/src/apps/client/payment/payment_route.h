// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

class PaymentRoute {
public:
    // "/payment" with its result pages, built once.
    static const QList<Route> &routes();
};
