// SPDX-License-Identifier: MIT
#pragma once

#include "model/pin.h"

#include <QCoro/QCoroTask>
#include <QString>

// Pins other than missions, read one at a time; the implementation forwards to the facade.
class PinRepository {
public:
    virtual ~PinRepository() = default;
    virtual QCoro::Task<Pin> pinById(QString id) = 0;
};

class PinRepositoryimpl : public PinRepository {
public:
    QCoro::Task<Pin> pinById(QString id) override;
};
