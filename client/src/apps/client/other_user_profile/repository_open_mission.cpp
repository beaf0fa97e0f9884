// SPDX-License-Identifier: MIT
#include "repository_open_mission.h"

#include "community_repository.h"

#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QPointer>

// Loads a mission by id, keeps the last one that arrived and returns it to the caller, signalling
// before and after the request. A failure is logged, and the mission kept earlier stays.
QCoro::Task<std::optional<Mission>> RepositoryOpenMission::getMission(QString missionId)
{
    QPointer<RepositoryOpenMission> self(this);
    // A counter rather than a flag, because loads may overlap: with two running it is 2, and after
    // the first ends it is 1, so isLoading() still holds.
    ++m_loading;
    emit stateChanged();
    std::optional<Mission> mission;
    try {
        const std::shared_ptr<CommunityRepository> repository = Locator::instance().get<CommunityRepository>();
        mission = co_await repository->missionById(missionId);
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
