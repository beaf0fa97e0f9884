// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"
#include "helpers/latest_request.h"
#include "helpers/state_store.h"
#include "initial_map_state.h"
#include "map/map_persist_kind.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

class LocationService;
class StorageService;

struct InitialMapPositionState {
    enum class Status { Pending, Ready, Failed };

    Status status = Status::Pending;
    InitialMapState value;
    QString error;

    bool operator==(const InitialMapPositionState &) const = default;
};

// Where the home map of the scope's user starts: location permission (asked when merely
// denied), a time-limited fix when allowed, the cached permission for the map views, then the
// use case. A store of every scope (signed out its user key is "null"). The screens that show
// the map watch it: the first watch resolves it; once none watches, its value and any
// resolution on its way are dropped, and the next watch resolves anew.
class InitialMapPosition : public StateStore<InitialMapPositionState> {
    Q_OBJECT
public:
    using Status = InitialMapPositionState::Status;

    static constexpr std::chrono::milliseconds fixTimeLimit{10000};
    // The user key of the signed-out map: its start position and saved view go under it.
    static inline const QString signedOutKey = QStringLiteral("null");

    struct Dependencies {
        std::shared_ptr<MapSessionRepository> repository;
        // Read when a resolution starts; may give null: location is then not allowed.
        std::function<LocationService *()> location;
        // For "location_permission"; may give null.
        std::function<std::shared_ptr<StorageService>()> storage;
    };

    // `userKey` is the scope's user id, or signedOutKey.
    InitialMapPosition(QString userKey, Dependencies deps, QObject *parent = nullptr);

    // A screen starts or stops watching.
    void watch();
    void release();
    // One resolution; a later one, or the last release, drops its answer.
    QCoro::Task<> resolve();

    const QString &userKey() const { return m_userKey; }
    Status status() const { return state().status; }
    InitialMapState value() const { return state().value; }
    QString errorText() const { return state().error; }

private:
    QString m_userKey;
    Dependencies m_deps;
    int m_watchers = 0;
    LatestRequest m_resolutions;
};

// Saves a viewport of the mobile home map for a user; errors reach the caller.
QCoro::Task<> persistHomeMapViewportForUser(std::shared_ptr<MapSessionRepository> repository, QString userId,
                                            MapPersistKind kind, double latitude, double longitude, double zoom);

// QML: watches the start position of the current scope while it lives; another scope's when
// the user changes.
class InitialMapPositionWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The scope's start position; a new one for another user (or nobody).
    Q_PROPERTY(QObject *position READ position NOTIFY positionChanged)
    Q_PROPERTY(bool pending READ isPending NOTIFY changed)
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(bool failed READ isFailed NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(double latitude READ latitude NOTIFY changed)
    Q_PROPERTY(double longitude READ longitude NOTIFY changed)
    Q_PROPERTY(double zoom READ zoom NOTIFY changed)
public:
    explicit InitialMapPositionWatcher(QObject *parent = nullptr);
    ~InitialMapPositionWatcher() override;

    QObject *position() const { return m_position.data(); }
    bool isPending() const { return !m_position || m_position->status() == InitialMapPosition::Status::Pending; }
    bool isReady() const { return m_position && m_position->status() == InitialMapPosition::Status::Ready; }
    bool isFailed() const { return m_position && m_position->status() == InitialMapPosition::Status::Failed; }
    QString errorText() const { return m_position ? m_position->errorText() : QString(); }
    double latitude() const { return m_position ? m_position->value().latitude : 0; }
    double longitude() const { return m_position ? m_position->value().longitude : 0; }
    double zoom() const { return m_position ? m_position->value().zoom : 0; }

signals:
    void positionChanged();
    void changed();

private:
    void follow();

    // Watched while it is the scope's.
    ScopedStore<InitialMapPosition> m_scoped;
    QPointer<InitialMapPosition> m_position;
};
