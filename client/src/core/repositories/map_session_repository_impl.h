// SPDX-License-Identifier: MIT
#pragma once

#include "map_session_repository.h"

#include <memory>

class StorageService;

// The store over the key-value storage. Keeps nothing in memory; storage errors reach the
// caller. The old global keys "center_lat", "center_lng", "map_zoom" are taken over at most
// once per installation (a marker key records it), so a position left there by one user's
// map is never handed to another user later.
class MapSessionRepositoryImpl : public MapSessionRepository {
public:
    static inline const QString keyPrefix = QStringLiteral("map_session_v1_");
    static inline const QString legacyLatitudeKey = QStringLiteral("center_lat");
    static inline const QString legacyLongitudeKey = QStringLiteral("center_lng");
    static inline const QString legacyZoomKey = QStringLiteral("map_zoom");
    static inline const QString legacyMigratedKey = QStringLiteral("map_session_legacy_migrated");
    static constexpr double defaultZoom = 11.0;

    // Without a storage, the locator's StorageService is taken at each operation.
    explicit MapSessionRepositoryImpl(std::shared_ptr<StorageService> storage = nullptr);

    QCoro::Task<std::optional<SavedMapSession>> getSession(QString userId) override;
    QCoro::Task<> saveSession(QString userId, SavedMapSession session) override;

    // The process-wide store used by the initial map position; created at first use.
    static std::shared_ptr<MapSessionRepository> provider();

private:
    std::shared_ptr<StorageService> storage() const;
    QCoro::Task<std::optional<SavedMapSession>> migrateLegacyKeys(QString userId);

    std::shared_ptr<StorageService> m_storage;
};
