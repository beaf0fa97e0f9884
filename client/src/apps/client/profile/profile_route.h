// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

class ProfileRoute {
public:
    // The mobile profile pages, then the desktop ones inside the profile frame; built once.
    static const QList<Route> &routes();
};
