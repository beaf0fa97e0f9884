// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// A worker's requests on missions; the implementation forwards to the service facade.
class RequestRepository {
public:
    virtual ~RequestRepository() = default;

    // The poster refuses the request with this link id.
    virtual QCoro::Task<> rejectLink(QString linkId) = 0;
    // The signed-in worker withdraws their request on this mission.
    virtual QCoro::Task<> removeRequest(QString missionId) = 0;
};

class RequestRepositoryImpl : public RequestRepository {
public:
    QCoro::Task<> rejectLink(QString linkId) override;
    QCoro::Task<> removeRequest(QString missionId) override;
};
