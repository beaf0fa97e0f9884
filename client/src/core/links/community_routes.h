// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the profile and report pages lead, as their models ask for it; the community feature
// answers and the root registers it. Locations are texts; an empty text means "back one page".
class CommunityRoutes {
public:
    virtual ~CommunityRoutes() = default;

    // A tap around a profile: `returnRoute` when it is a location in this client, else the
    // mission panel of that origin.
    virtual QString profileBarrierTarget(bool fromRequest, const QString &returnRoute,
                                         const QString &missionId) const = 0;
    // The profile of `userId` over the mission panel of that origin.
    virtual QString profileLocation(bool fromRequest, const QString &userId, const QString &missionId) const = 0;
    // The router's go to a target; an empty target goes back one page.
    virtual void goTo(const QString &location) const = 0;
};
