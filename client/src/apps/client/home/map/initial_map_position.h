// SPDX-License-Identifier: MIT
#pragma once

#include "initial_map_state.h"
#include "map/map_persist_kind.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWeakPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

class LocationService;
class StorageService;

// One resolution of a user's start position: location permission (asked when merely
// denied), a time-limited fix when allowed, the cached permission for the map views, then
// the use case. Shared by every screen that watches the same user id while any does.
class InitialMapPosition : public QObject {
    Q_OBJECT
public:
    enum class Status { Pending, Ready, Failed };

    static constexpr std::chrono::milliseconds fixTimeLimit{10000};

    struct Dependencies {
        std::shared_ptr<MapSessionRepository> repository;
        LocationService *location = nullptr;
        std::shared_ptr<StorageService> storage; // for "location_permission"
    };

    InitialMapPosition(QString userId, Dependencies deps, QObject *parent = nullptr);

    // Starts the resolution once.
    void start();
    QCoro::Task<> resolve();

    QString userId() const { return m_userId; }
    Status status() const { return m_status; }
    InitialMapState value() const { return m_value; }
    QString errorText() const { return m_error; }

    // The instance for a user id while some holder keeps it; a new one (resolving anew) otherwise.
    static std::shared_ptr<InitialMapPosition> watch(const QString &userId);
    // Tests: the dependencies of instances created by watch(); none restores the defaults.
    static void setDependenciesForTests(std::optional<Dependencies> deps);

signals:
    void changed();

private:
    QString m_userId;
    Dependencies m_deps;
    Status m_status = Status::Pending;
    InitialMapState m_value;
    QString m_error;
    bool m_started = false;
};

// Saves a viewport of the mobile home map for a user; errors reach the caller.
QCoro::Task<> persistHomeMapViewportForUser(std::shared_ptr<MapSessionRepository> repository, QString userId,
                                            MapPersistKind kind, double latitude, double longitude, double zoom);

// QML: watches the start position of `userId` while it lives.
class InitialMapPositionWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(bool pending READ isPending NOTIFY changed)
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(bool failed READ isFailed NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(double latitude READ latitude NOTIFY changed)
    Q_PROPERTY(double longitude READ longitude NOTIFY changed)
    Q_PROPERTY(double zoom READ zoom NOTIFY changed)
public:
    using QObject::QObject;

    QString userId() const { return m_userId; }
    void setUserId(const QString &id);
    bool isPending() const { return !m_position || m_position->status() == InitialMapPosition::Status::Pending; }
    bool isReady() const { return m_position && m_position->status() == InitialMapPosition::Status::Ready; }
    bool isFailed() const { return m_position && m_position->status() == InitialMapPosition::Status::Failed; }
    QString errorText() const { return m_position ? m_position->errorText() : QString(); }
    double latitude() const { return m_position ? m_position->value().latitude : 0; }
    double longitude() const { return m_position ? m_position->value().longitude : 0; }
    double zoom() const { return m_position ? m_position->value().zoom : 0; }

signals:
    void userIdChanged();
    void changed();

private:
    QString m_userId;
    std::shared_ptr<InitialMapPosition> m_position;
};
