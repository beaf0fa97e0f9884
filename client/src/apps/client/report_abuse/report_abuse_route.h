// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/router/route.h"

class ReportAbuseRoute {
public:
    // The abuse-report form over another user's profile; built once.
    static const QList<Route> &routes();
};
