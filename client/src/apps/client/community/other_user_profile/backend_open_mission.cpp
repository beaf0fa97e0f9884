// SPDX-License-Identifier: MIT
#include "backend_open_mission.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/logger/logger.h"

#include <QPointer>

BackendOpenMission::BackendOpenMission(std::shared_ptr<VxServiceClientService> backend, QObject *parent)
    : OpenMissionSource(parent), m_backend(std::move(backend))
{
}

QCoro::Task<std::optional<Mission>> BackendOpenMission::getMission(QString missionId)
{
    QPointer<BackendOpenMission> self(this);
    ++m_loading;
    emit stateChanged();
    std::optional<Mission> mission;
    try {
        const std::shared_ptr<VxServiceClientService> backend = m_backend;
        if (backend)
            mission = co_await backend->missionByIdMissionIdGet(missionId);
    } catch (const std::exception &e) {
        tasklora::Logger::error(QStringLiteral("Error loading mission: ") + missionId, QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return mission;
    --self->m_loading;
    if (mission)
        self->m_mission = mission;
    emit self->stateChanged();
    co_return mission;
}
