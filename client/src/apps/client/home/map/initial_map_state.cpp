// SPDX-License-Identifier: MIT
#include "initial_map_state.h"

// Picks the start view in order of preference: a location fix, then the saved view, then the
// default place. The session is read before a fix is saved, because the save replaces it.
QCoro::Task<InitialMapState> ResolveInitialMapStateUseCase::call(bool gpsEnabled, std::optional<double> gpsLatitude,
                                                                 std::optional<double> gpsLongitude, QString userId)
{
    if (userId.isEmpty())
        co_return defaultPlace;
    const auto repository = m_repository;
    if (gpsEnabled && gpsLatitude && gpsLongitude) {
        const auto saved = co_await repository->getSession(userId);
        // A fix replaces only the place: a saved zoom of 15 stays 15, and without a session it
        // becomes 11.
        const double zoom = saved ? saved->zoom : defaultFixZoom;
        QCoro::Task<> saving = repository->saveSession(
            userId, SavedMapSession{*gpsLatitude, *gpsLongitude, zoom, DateTime::currentUtc(), LocationSource::gps});
        // The save is awaited before returning, so if it throws the caller gets the error instead
        // of the fix.
        co_await std::move(saving);
        co_return InitialMapState{*gpsLatitude, *gpsLongitude, zoom};
    }
    const auto saved = co_await repository->getSession(userId);
    if (saved)
        co_return InitialMapState{saved->latitude, saved->longitude, saved->zoom};
    co_return defaultPlace;
}
