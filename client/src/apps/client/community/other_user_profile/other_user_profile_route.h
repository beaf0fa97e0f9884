// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

class OtherUserProfileRoute {
public:
    // Another user's profile over the page it was opened from; built once.
    static const QList<Route> &routes();
    // A requester's profile over the poster's missions ("routePage", "missionId"), as the
    // my-missions page shows it.
    static QUrl overMyMissionsView();
};
