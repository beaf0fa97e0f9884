// SPDX-License-Identifier: MIT
#pragma once

#include "api_group.h"
#include "model/decimal.h"
#include "model/mission.h"
#include "model/pin.h"

// "/pin/": map places that are not missions; every operation secured.
class PinsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    // GET "/pin/list": map search around the centre (when given) for the pin types.
    QCoro::Task<ApiResponse<QList<Pin>>> pinsPinListGet(const QList<PinTypeEnum> &pinType,
                                                        const std::optional<Decimal> &latitude = std::nullopt,
                                                        const std::optional<Decimal> &longitude = std::nullopt,
                                                        const std::optional<Decimal> &radius = std::nullopt,
                                                        SearchMode searchMode = SearchMode::map, qint64 pageIndex = 0,
                                                        qint64 pageSize = 1000) const;
    // GET "/pin/{pin_id}".
    QCoro::Task<ApiResponse<Pin>> pinPinPinIdGet(const QString &pinId) const;
};
