// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/open_mission_source.h"

#include <memory>

class VxServiceClientService;

// Keeps the open mission itself, read from the back end: the open mission wherever the
// mission feature registers none.
class BackendOpenMission : public OpenMissionSource {
    Q_OBJECT
public:
    explicit BackendOpenMission(std::shared_ptr<VxServiceClientService> backend, QObject *parent = nullptr);

    std::optional<Mission> openMission() const override { return m_mission; }
    bool isLoading() const override { return m_loading > 0; }
    QCoro::Task<std::optional<Mission>> getMission(QString missionId) override;
    QCoro::Task<std::optional<Mission>> reopenMission(QString missionId) override;

private:
    std::shared_ptr<VxServiceClientService> m_backend;
    std::optional<Mission> m_mission;
    int m_loading = 0;
};
