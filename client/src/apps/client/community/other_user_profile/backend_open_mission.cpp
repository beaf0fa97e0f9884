// SPDX-License-Identifier: MIT
#include "backend_open_mission.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/logger/logger.h"

#include <QPointer>

// Reads missions through the client service and keeps the latest one as the open mission.
// `getMission` counts as loading and takes over whatever it reads; `reopenMission` refreshes the
// mission already open without showing a load, and hands over to `getMission` when another one is
// asked for. Both announce a new state through `stateChanged`.
BackendOpenMission::BackendOpenMission(std::shared_ptr<VxServiceClientService> backend, QObject *parent)
    : OpenMissionSource(parent), m_backend(std::move(backend))
{
}

QCoro::Task<std::optional<Mission>> BackendOpenMission::getMission(QString missionId)
{
    // The object may be destroyed while the request is suspended; past that point members are
    // reached only through this guard.
    QPointer<BackendOpenMission> self(this);
    // With two overlapping loads, the end of one takes the count from 2 to 1 and the state still
    // reads as loading.
    ++m_loading;
    emit stateChanged();
    std::optional<Mission> mission;
    try {
        // The local copy keeps the service alive until the reply, even if this object goes first.
        const std::shared_ptr<VxServiceClientService> backend = m_backend;
        if (backend)
            mission = co_await backend->missionByIdMissionIdGet(missionId);
    } catch (const std::exception &e) {
        tasklora::Logger::error(QStringLiteral("Error loading mission: ") + missionId, QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return mission;
    --self->m_loading;
    // A failed read leaves the previous mission open.
    if (mission)
        self->m_mission = mission;
    emit self->stateChanged();
    co_return mission;
}

QCoro::Task<std::optional<Mission>> BackendOpenMission::reopenMission(QString missionId)
{
    if (!m_mission || m_mission->id() != missionId) {
        QCoro::Task<std::optional<Mission>> load = getMission(std::move(missionId));
        std::optional<Mission> loaded = co_await std::move(load);
        co_return loaded;
    }
    QPointer<BackendOpenMission> self(this);
    std::optional<Mission> mission;
    try {
        const std::shared_ptr<VxServiceClientService> backend = m_backend;
        if (backend) {
            QCoro::Task<Mission> ask = backend->missionByIdMissionIdGet(missionId);
            mission = co_await std::move(ask);
        }
    } catch (const std::exception &e) {
        tasklora::Logger::error(QStringLiteral("Error loading mission: ") + missionId, QString::fromUtf8(e.what()));
    }
    // Another mission opened meanwhile stays.
    if (!self || !mission || !self->m_mission || self->m_mission->id() != missionId)
        co_return std::nullopt;
    self->m_mission = mission;
    emit self->stateChanged();
    co_return mission;
}
