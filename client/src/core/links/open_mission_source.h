// SPDX-License-Identifier: MIT
#pragma once

#include "model/mission.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

// The one open mission as the profile views read it: the mission whose panel a profile was
// opened from, its status and whether it is being loaded.
class OpenMissionSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::optional<Mission> openMission() const = 0;
    virtual bool isLoading() const = 0;
    // Loads the mission and makes it the open one; none (and the previous one kept) on failure.
    virtual QCoro::Task<std::optional<Mission>> getMission(QString missionId) = 0;
    // getMission for a view opened again: the open mission, when it is this one, is read again
    // behind what is shown, with no loading state; none (and the held one kept) on failure.
    virtual QCoro::Task<std::optional<Mission>> reopenMission(QString missionId) = 0;

    // The locator's registered source; null when none is registered.
    static OpenMissionSource *instance();

signals:
    void stateChanged();
};
