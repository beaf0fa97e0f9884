// SPDX-License-Identifier: MIT
#pragma once

#include "core/repositories/map_session_repository.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// Where the home map starts.
struct InitialMapState {
    double latitude = 0;
    double longitude = 0;
    double zoom = 0;

    bool operator==(const InitialMapState &) const = default;
};

// Chooses the start position from a location fix and the user's saved view.
class ResolveInitialMapStateUseCase {
public:
    static constexpr InitialMapState defaultPlace{36.7538, 3.0588, 11.0};
    static constexpr double defaultFixZoom = 11.0;

    explicit ResolveInitialMapStateUseCase(std::shared_ptr<MapSessionRepository> repository)
        : m_repository(std::move(repository))
    {
    }

    // With a fix (and location allowed): the fix at the saved zoom (or 11), saved as a gps
    // view. Otherwise the saved view, else the default place. An empty user id always gives
    // the default place and touches no storage. Storage errors reach the caller.
    QCoro::Task<InitialMapState> call(bool gpsEnabled, std::optional<double> gpsLatitude,
                                      std::optional<double> gpsLongitude, QString userId);

private:
    std::shared_ptr<MapSessionRepository> m_repository;
};
