// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

class ReportAbuseRoute {
public:
    // The abuse-report form over another user's profile; built once.
    static const QList<Route> &routes();
    // The report form over the poster's missions ("routePage"), as the my-missions page shows it.
    static QUrl overMyMissionsView();
};
