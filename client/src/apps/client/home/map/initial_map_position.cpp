// SPDX-License-Identifier: MIT
#include "initial_map_position.h"

#include "core/repositories/map_session_repository_impl.h"
#include "core/scope/user_scope.h"
#include "helpers/exception_text.h"
#include "map/location_service.h"
#include "map/map_process_state.h"
#include "services/logger/logger.h"
#include "services/storage/storage_service.h"

using tasklora::Logger;

namespace {

// Started and left alone: the write of the permission is not waited for.
QCoro::Task<> writePermissionQuietly(std::shared_ptr<StorageService> storage, int ordinal)
{
    // The shared pointer is a parameter and so lives in the coroutine frame, which keeps the
    // storage alive until the write ends even though the caller drops the task.
    if (!storage)
        co_return;
    try {
        QCoro::Task<> writing = storage->setInt(QStringLiteral("location_permission"), ordinal);
        co_await std::move(writing);
    } catch (...) {
    }
}

} // namespace

InitialMapPosition::InitialMapPosition(QString userKey, Dependencies deps, QObject *parent)
    : StateStore<InitialMapPositionState>(parent), m_userKey(std::move(userKey)), m_deps(std::move(deps))
{
}

void InitialMapPosition::watch()
{
    // Only the step from zero to one watcher starts a resolution; later watchers share its result.
    if (m_watchers++ > 0)
        return;
    // The pointer is passed as a parameter, not captured: parameters are copied into the coroutine
    // frame, while captures would die with the temporary lambda at the first suspension.
    [](QPointer<InitialMapPosition> self) -> QCoro::Task<> {
        if (self)
            co_await self->resolve();
    }(this);
}

void InitialMapPosition::release()
{
    // A release without a watch is ignored, so the count never goes below zero. With two watchers
    // the first release leaves 1 and returns; the second reaches 0 and goes on to the reset.
    if (m_watchers == 0 || --m_watchers > 0)
        return;
    // Tickets are dropped before the state returns to Pending, so a resolution still waiting
    // cannot write its answer over the reset.
    m_resolutions.drop();
    setState({});
}

QCoro::Task<> InitialMapPosition::resolve()
{
    // The store can be deleted during any await below. The dropped check therefore tests this
    // pointer before it reads m_resolutions, which is a member of the store.
    QPointer<InitialMapPosition> self(this);
    const LatestRequest::Ticket ticket = m_resolutions.start();
    // Nothing more once the store is gone, nobody watches or a later resolution started.
    const auto dropped = [&] { return !self || !m_resolutions.isCurrent(ticket); };
    // What the rest of the coroutine needs is copied into locals here, so nothing after an await
    // has to read it from a store that may be gone.
    const std::shared_ptr<MapSessionRepository> repository = m_deps.repository;
    LocationService *location = m_deps.location ? m_deps.location() : nullptr;
    const std::shared_ptr<StorageService> storage = m_deps.storage ? m_deps.storage() : nullptr;
    const QString userKey = m_userKey;
    ResolveInitialMapStateUseCase useCase(repository);
    InitialMapPositionState next;
    try {
        // Without a location service the permission stays Denied, and that value is also the one
        // remembered and stored below.
        LocationPermission permission = LocationPermission::Denied;
        if (location) {
            permission = co_await location->checkPermission();
            if (dropped())
                co_return;
            // Only a plain Denied leads to a prompt; with other answers the user is not asked
            // again.
            if (permission == LocationPermission::Denied) {
                permission = co_await location->requestPermission();
                if (dropped())
                    co_return;
            }
        }
        const bool allowed = permission == LocationPermission::Always || permission == LocationPermission::WhileInUse;
        std::optional<GeoPoint> fix;
        if (allowed && location) {
            // A failed or timed-out fix is not fatal: it leaves fix empty and the resolution goes
            // on with the saved view.
            try {
                const bool enabled = co_await location->isLocationServiceEnabled();
                if (enabled) {
                    if (dropped())
                        co_return;
                    fix = co_await location->currentPosition(fixTimeLimit);
                }
            } catch (...) {
                Logger::info(QStringLiteral("resolveInitialMapProvider: GPS unavailable: ")
                             + exceptionText(std::current_exception()));
            }
            // Checked again because a disabled service or an exception skips the check inside the
            // try block, and the fix itself was awaited after it.
            if (dropped())
                co_return;
        }
        // This comes after the dropped check, so an outdated resolution does not change the
        // remembered or stored permission.
        MapProcessState::instance().setRememberedPermission(permission);
        writePermissionQuietly(storage, LocationPermissions::toStored(permission));

        InitialMapState value;
        try {
            // Without a fix both coordinates are passed as nullopt, which sends the use case to
            // the saved view even when location is allowed.
            QCoro::Task<InitialMapState> resolving
                = useCase.call(allowed, fix ? std::optional(fix->latitude) : std::nullopt,
                               fix ? std::optional(fix->longitude) : std::nullopt, userKey);
            value = co_await std::move(resolving);
        } catch (...) {
            // A store that cannot be read must not hide the map: start at the default place.
            Logger::error(QStringLiteral("resolveInitialMapProvider: saved view unavailable, using the default place: ")
                          + exceptionText(std::current_exception()));
            value = ResolveInitialMapStateUseCase::defaultPlace;
        }
        next.value = value;
        next.status = Status::Ready;
    } catch (...) {
        // Reached by failures that the inner handlers do not cover, such as a permission check
        // that throws. The value then keeps its zeros and only the error text is filled.
        next.error = exceptionText(std::current_exception());
        next.status = Status::Failed;
    }
    // The use case awaited storage, so the store may have been released or resolved again since
    // the last check.
    if (dropped())
        co_return;
    setState(std::move(next));
}

QCoro::Task<> persistHomeMapViewportForUser(std::shared_ptr<MapSessionRepository> repository, QString userId,
                                            MapPersistKind kind, double latitude, double longitude, double zoom)
{
    // Only an empty id is skipped; the signed-out key "null" is not empty and would be saved like
    // a user's.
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
    QCoro::Task<> saving
        = repository->saveSession(userId, SavedMapSession{latitude, longitude, zoom, DateTime::currentUtc(), source});
    co_await std::move(saving);
}

InitialMapPositionWatcher::InitialMapPositionWatcher(QObject *parent)
    : QObject(parent), m_scoped(this, {.changed = {}, .replaced = [this] { follow(); }, .find = {}})
{
    // Takes up the store that is current at construction; later changes of scope arrive through
    // the replaced callback above.
    follow();
}

InitialMapPositionWatcher::~InitialMapPositionWatcher()
{
    // Balances the watch made in follow. The pointer is null if the store was destroyed first, and
    // then there is nothing to release.
    if (m_position)
        m_position->release();
}

void InitialMapPositionWatcher::follow()
{
    InitialMapPosition *next = m_scoped.get();
    // The same store must not be watched twice, or the single release later would leave its count
    // above zero.
    if (next == m_position)
        return;
    if (m_position) {
        // Disconnected before the release, because the release may reset the old store's state and
        // that change must not be passed on as one of the new store.
        disconnect(m_position.data(), nullptr, this, nullptr);
        m_position->release();
    }
    m_position = next;
    if (m_position) {
        // Connected before watch, since the first watch starts a resolution at once and its
        // changes should reach QML.
        connect(m_position.data(), &StateStoreBase::stateChanged, this, &InitialMapPositionWatcher::changed);
        m_position->watch();
    }
    // Another store can change each value as well as the position object, so both signals are
    // sent.
    emit positionChanged();
    emit changed();
}
