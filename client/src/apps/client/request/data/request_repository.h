// SPDX-License-Identifier: MIT
#pragma once

#include "model/mission.h"
#include "model/mission_link.h"
#include "models/page_list.h"

#include <QCoro/QCoroTask>
#include <QString>

// A worker's requests on missions; the implementation forwards to the service facade and lets
// its failures through unchanged.
class RequestRepository {
public:
    virtual ~RequestRepository() = default;

    // Every link the signed-in user sent, without their missions.
    virtual QCoro::Task<PageList<MissionLink>> listMyRequests() = 0;
    virtual QCoro::Task<Mission> getMissionById(QString missionId) = 0;
    // The poster refuses the request with this link id.
    virtual QCoro::Task<> rejectLink(QString linkId) = 0;
    // The signed-in worker withdraws their request on this mission.
    virtual QCoro::Task<> removeRequest(QString missionId) = 0;
};

class RequestRepositoryImpl : public RequestRepository {
public:
    QCoro::Task<PageList<MissionLink>> listMyRequests() override;
    QCoro::Task<Mission> getMissionById(QString missionId) override;
    QCoro::Task<> rejectLink(QString linkId) override;
    QCoro::Task<> removeRequest(QString missionId) override;
};
