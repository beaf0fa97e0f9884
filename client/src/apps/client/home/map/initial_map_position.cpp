// SPDX-License-Identifier: MIT
#include "initial_map_position.h"

#include "core/location/home_location.h"
#include "core/repositories/map_session_repository_impl.h"
#include "helpers/exception_text.h"
#include "map/location_service.h"
#include "map/map_process_state.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"
#include "services/storage/storage_service.h"

using tasklora::Logger;

namespace {

std::optional<InitialMapPosition::Dependencies> &dependenciesOverride()
{
    static std::optional<InitialMapPosition::Dependencies> deps;
    return deps;
}

QHash<QString, std::weak_ptr<InitialMapPosition>> &instances()
{
    static QHash<QString, std::weak_ptr<InitialMapPosition>> map;
    return map;
}

// Started and left alone: the write of the permission is not waited for.
QCoro::Task<> writePermissionQuietly(std::shared_ptr<StorageService> storage, int ordinal)
{
    if (!storage)
        co_return;
    try {
        co_await storage->setInt(QStringLiteral("location_permission"), ordinal);
    } catch (...) {
    }
}

} // namespace

InitialMapPosition::InitialMapPosition(QString userId, Dependencies deps, QObject *parent)
    : QObject(parent), m_userId(std::move(userId)), m_deps(std::move(deps))
{
}

void InitialMapPosition::start()
{
    if (m_started)
        return;
    m_started = true;
    [](QPointer<InitialMapPosition> self) -> QCoro::Task<> {
        if (self)
            co_await self->resolve();
    }(this);
}

QCoro::Task<> InitialMapPosition::resolve()
{
    QPointer<InitialMapPosition> self(this);
    const Dependencies deps = m_deps;
    ResolveInitialMapStateUseCase useCase(deps.repository);
    try {
        LocationPermission permission = LocationPermission::Denied;
        if (deps.location) {
            permission = co_await deps.location->checkPermission();
            if (!self)
                co_return;
            if (permission == LocationPermission::Denied) {
                permission = co_await deps.location->requestPermission();
                if (!self)
                    co_return;
            }
        }
        const bool allowed = permission == LocationPermission::Always || permission == LocationPermission::WhileInUse;
        std::optional<GeoPoint> fix;
        if (allowed && deps.location) {
            try {
                if (co_await deps.location->isLocationServiceEnabled()) {
                    if (!self)
                        co_return;
                    fix = co_await deps.location->currentPosition(fixTimeLimit);
                }
            } catch (...) {
                Logger::info(QStringLiteral("resolveInitialMapProvider: GPS unavailable: ")
                             + exceptionText(std::current_exception()));
            }
            if (!self)
                co_return;
        }
        MapProcessState::instance().setRememberedPermission(permission);
        writePermissionQuietly(deps.storage, LocationPermissions::toStored(permission));

        InitialMapState value;
        try {
            value = co_await useCase.call(allowed, fix ? std::optional(fix->latitude) : std::nullopt,
                                          fix ? std::optional(fix->longitude) : std::nullopt, m_userId);
        } catch (...) {
            // A store that cannot be read must not hide the map: start at the default place.
            Logger::error(QStringLiteral("resolveInitialMapProvider: saved view unavailable, using the default place: ")
                          + exceptionText(std::current_exception()));
            value = ResolveInitialMapStateUseCase::defaultPlace;
        }
        if (!self)
            co_return;
        m_value = value;
        m_status = Status::Ready;
    } catch (...) {
        if (!self)
            co_return;
        m_error = exceptionText(std::current_exception());
        m_status = Status::Failed;
    }
    emit changed();
}

void InitialMapPosition::setDependenciesForTests(std::optional<Dependencies> deps)
{
    dependenciesOverride() = std::move(deps);
}

std::shared_ptr<InitialMapPosition> InitialMapPosition::watch(const QString &userId)
{
    auto &map = instances();
    if (auto existing = map.value(userId).lock())
        return existing;
    Dependencies deps;
    if (dependenciesOverride()) {
        deps = *dependenciesOverride();
    } else {
        deps.repository = MapSessionRepositoryImpl::provider();
        deps.location = HomeLocation::service();
        deps.storage = Locator::instance().find<StorageService>();
    }
    // Dropped (with deleteLater) when the last holder lets go.
    std::shared_ptr<InitialMapPosition> created(new InitialMapPosition(userId, std::move(deps)),
                                                [](InitialMapPosition *p) { p->deleteLater(); });
    map.insert(userId, created);
    created->start();
    return created;
}

QCoro::Task<> persistHomeMapViewportForUser(std::shared_ptr<MapSessionRepository> repository, QString userId,
                                            MapPersistKind kind, double latitude, double longitude, double zoom)
{
    if (userId.isEmpty())
        co_return;
    if (!repository)
        repository = MapSessionRepositoryImpl::provider();
    LocationSource source = LocationSource::mapTap;
    switch (kind) {
    case MapPersistKind::mapInteraction:
        source = LocationSource::mapTap;
        break;
    case MapPersistKind::search:
        source = LocationSource::search;
        break;
    case MapPersistKind::gps:
        source = LocationSource::gps;
        break;
    }
    co_await repository->saveSession(userId,
                                     SavedMapSession{latitude, longitude, zoom, DateTime::currentUtc(), source});
}

void InitialMapPositionWatcher::setUserId(const QString &id)
{
    if (id == m_userId && m_position)
        return;
    m_userId = id;
    if (m_position)
        disconnect(m_position.get(), nullptr, this, nullptr);
    m_position = InitialMapPosition::watch(id);
    connect(m_position.get(), &InitialMapPosition::changed, this, &InitialMapPositionWatcher::changed);
    emit userIdChanged();
    emit changed();
}
