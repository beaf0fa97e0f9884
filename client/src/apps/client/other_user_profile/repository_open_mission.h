// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/open_mission_source.h"

// Keeps the open mission itself, read through the locator's CommunityRepository: the open
// mission wherever the mission feature registers none.
class RepositoryOpenMission : public OpenMissionSource {
    Q_OBJECT
public:
    using OpenMissionSource::OpenMissionSource;

    std::optional<Mission> openMission() const override { return m_mission; }
    bool isLoading() const override { return m_loading > 0; }
    QCoro::Task<std::optional<Mission>> getMission(QString missionId) override;

private:
    std::optional<Mission> m_mission;
    int m_loading = 0;
};
