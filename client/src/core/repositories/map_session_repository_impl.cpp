// SPDX-License-Identifier: MIT
#include "map_session_repository_impl.h"

#include "services/locator/locator.h"
#include "services/logger/logger.h"
#include "services/storage/storage_service.h"

using tasklora::Logger;

// Stores each user's map view as JSON text under a key made of a prefix and the user id.
// getSession reads that key first and, when it finds nothing usable, tries the old global keys,
// which migrateLegacyKeys saves for this user and then deletes. The operations are coroutines that
// use members after suspending, so the repository must outlive a running task.
MapSessionRepositoryImpl::MapSessionRepositoryImpl(std::shared_ptr<StorageService> storage)
    : m_storage(std::move(storage))
{
}

std::shared_ptr<MapSessionRepository> MapSessionRepositoryImpl::provider()
{
    // Initialised once, even with concurrent first calls, and built without a storage, so it asks
    // the locator at each operation.
    static const std::shared_ptr<MapSessionRepository> instance = std::make_shared<MapSessionRepositoryImpl>();
    return instance;
}

std::shared_ptr<StorageService> MapSessionRepositoryImpl::storage() const
{
    return m_storage ? m_storage : Locator::instance().get<StorageService>();
}

QCoro::Task<> MapSessionRepositoryImpl::saveSession(QString userId, SavedMapSession session)
{
    if (userId.isEmpty())
        co_return;
    // Only a missing time is filled in; one the caller supplied is stored unchanged.
    if (!session.updatedAt)
        session = session.copyWith(DateTime::currentUtc());
    const QString text = session.toJsonString();
    // The local shared pointer keeps the storage alive while the write is suspended.
    const auto store = storage();
    QCoro::Task<> writing = store->setString(keyPrefix + userId, text);
    co_await std::move(writing);
    // Positions stay out of the log.
    Logger::info(QStringLiteral("MapSessionRepository.saveSession: user=") + userId);
}

QCoro::Task<std::optional<SavedMapSession>> MapSessionRepositoryImpl::getSession(QString userId)
{
    if (userId.isEmpty())
        co_return std::nullopt;
    const auto store = storage();
    QCoro::Task<std::optional<QString>> reading = store->getString(keyPrefix + userId);
    const auto text = co_await std::move(reading);
    if (text && !text->isEmpty()) {
        // Text that does not parse is treated like a missing entry and goes on to the migration.
        if (auto session = SavedMapSession::tryParse(*text)) {
            Logger::info(QStringLiteral("MapSessionRepository.getSession: hit for user ") + userId);
            co_return session;
        }
    }
    co_return co_await migrateLegacyKeys(userId);
}

QCoro::Task<std::optional<SavedMapSession>> MapSessionRepositoryImpl::migrateLegacyKeys(QString userId)
{
    const auto store = storage();
    const std::optional<bool> migrated = co_await store->getBool(legacyMigratedKey);
    // Once the marker is set, users without a saved view get none, whatever the global keys hold.
    if (migrated.value_or(false))
        co_return std::nullopt;
    const auto latitude = co_await store->getDouble(legacyLatitudeKey);
    const auto longitude = co_await store->getDouble(legacyLongitudeKey);
    // A position needs both numbers; one alone counts as none, and the marker is still set.
    if (!latitude || !longitude) {
        // Nothing to take over: later views of the global keys belong to the running maps.
        co_await store->setBool(legacyMigratedKey, true);
        co_return std::nullopt;
    }
    const auto zoom = co_await store->getDouble(legacyZoomKey);
    // A missing zoom becomes 11. The time is set here, so saveSession keeps it and the returned
    // view equals the stored one.
    const SavedMapSession session{*latitude, *longitude, zoom.value_or(defaultZoom), DateTime::currentUtc(),
                                  std::nullopt};
    // The order matters: if saving throws, the marker is unset and the old keys remain, so a later
    // getSession can try again. If a deletion throws, the view is already saved and the marker
    // keeps the leftovers from being used.
    co_await saveSession(userId, session);
    co_await store->setBool(legacyMigratedKey, true);
    co_await store->deleteKey(legacyLatitudeKey);
    co_await store->deleteKey(legacyLongitudeKey);
    co_await store->deleteKey(legacyZoomKey);
    Logger::info(QStringLiteral("MapSessionRepository: migrated deprecated global keys to user ") + userId);
    co_return session;
}
