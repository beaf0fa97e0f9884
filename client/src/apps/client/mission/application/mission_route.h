// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

class MissionRoute {
public:
    // "/myMissions" and the pages laid over the list, built once.
    static const QList<Route> &routes();
    // The views other features' pages show, by URL: the chat of a request beside its mission
    // ("chatId", "backRoute") and a posted mission as a worker sees it ("missionId",
    // "openSource", "mobile").
    static QUrl chatBesideMissionView();
    static QUrl panelView();
    // The pages the home map shows over itself: one mission, and the form that adds one.
    static QUrl panelOverMapView();
    static QUrl addMissionView();
};
