// SPDX-License-Identifier: MIT
#pragma once

#include "core/missions/display_pin.h"
#include "helpers/latest_request.h"
#include "helpers/next_signal.h"
#include "helpers/state_store.h"
#include "map/geo_point.h"
#include "map/map_marker_model.h"
#include "services/failures/failure_status.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class VxServiceClientService;

// What the home map shows and how it is filtered: the missions and other pins of the last
// search, the selected pin types and categories, and the search area. A published state is
// never changed: the store builds the next one and replaces it whole.
struct HomePinsState {
    // The missions, then the other pins, then both in that order.
    QList<DisplayPinPtr> allMissionList;
    QList<DisplayPinPtr> otherPinsList;
    QList<DisplayPinPtr> allPinsList;
    QList<AllPinTypeEnum> typeSelected = pintypes::allPinTypes();
    // Every category but the fallback at first.
    QList<CategoryEnum> categoriesSelected = defaultCategories();
    std::optional<GeoPoint> searchCentre;
    // Metres.
    std::optional<Decimal> searchRadius;

    friend bool operator==(const HomePinsState &, const HomePinsState &) = default;
    static QList<CategoryEnum> defaultCategories();
};

// The home map's store, in every scope (signed out it lists the public map). Only the latest
// load publishes; another user gets another store, with the filters and the search area
// carried over by the composition root.
class HomePinsStore : public StateStore<HomePinsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with the user's scope")
    // The markers of allPinsList, in its order.
    Q_PROPERTY(MapMarkerModel *markers READ markers CONSTANT)
    // Names ("mission", "public", …).
    Q_PROPERTY(QStringList typeSelected READ typeSelectedNames NOTIFY stateChanged)

public:
    // Size of the map listings' one page.
    static constexpr qint64 mapPageSize = 1000;

    // What the map keeps when the user changes: its filters and its last search area.
    struct MapView {
        QList<AllPinTypeEnum> typeSelected = pintypes::allPinTypes();
        QList<CategoryEnum> categoriesSelected = HomePinsState::defaultCategories();
        std::optional<GeoPoint> searchCentre;
        std::optional<Decimal> searchRadius;
    };

    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        // The scope's user, whose own missions the map hides; empty signed out: the public
        // listings.
        QString userId;
        MapView map;
    };

    explicit HomePinsStore(Dependencies dependencies, QObject *parent = nullptr);
    ~HomePinsStore() override;

    MapView mapView() const;

    // One load as the map does it: remembers centre and radius, loads what typeSelected asks
    // for (missions, other pins, both at once, or nothing) and publishes it with setData.
    // When one of two parallel loads fails, neither is published. None on success (or when
    // the answer was dropped for a later load), else what to show.
    // With `joinRunning`, a load of the same area and filters already running gives its answer
    // instead of asking again (a page's first load, when the page is made again meanwhile); a
    // reload never joins, as what it asks for may have changed since the running load left.
    QCoro::Task<std::optional<FailureStatus>> loadHomeMap(GeoPoint centre, Decimal radius, bool joinRunning = false);
    // The loaders; they change no state. Throw MissionOperationError.
    QCoro::Task<QList<DisplayPinPtr>> getPins(Geolocation place, Decimal radius);
    QCoro::Task<QList<DisplayPinPtr>> getMissions(std::optional<Geolocation> geolocation = std::nullopt,
                                                  std::optional<Decimal> searchRadius = std::nullopt);
    // allMissionList, otherPinsList, and allPinsList = missions then pins.
    void setData(QList<DisplayPinPtr> missions, QList<DisplayPinPtr> otherPins);
    // A mission's pin taken off the map, and put back (as the mission is now) when given.
    void replaceMission(const QString &missionId, const std::optional<Mission> &shown);
    // Filters: a type toggled, a whole list of types chosen (the filters applied), the clean-up
    // before a load, clearing the categories.
    void selectPinType(AllPinTypeEnum type);
    void pinTypesChosen(QList<AllPinTypeEnum> types);
    void syncFilters();
    void selectCategory(CategoryEnum category);
    void clearAllSelections();
    void setSearchCentre(std::optional<GeoPoint> centre);
    void setSearchRadius(std::optional<Decimal> radius);

    MapMarkerModel *markers() { return &m_markers; }
    QStringList typeSelectedNames() const;
    QStringList categoriesSelectedNames() const;

    Q_INVOKABLE void togglePinType(const QString &name);
    Q_INVOKABLE void toggleCategory(const QString &wireValue);
    Q_INVOKABLE void applyPinTypes(const QStringList &names);

private:
    // The scope is a signed-in user's: which listing.
    bool isSignedIn() const { return !m_deps.userId.isEmpty(); }

    void markPins();

    Dependencies m_deps;
    MapMarkerModel m_markers;
    QList<DisplayPinPtr> m_markedPins; // the list m_markers was built from
    LatestRequest m_homeMapLoads;
    // The running load, for a page's first load of the same area and filters that joins it (a
    // home page made again meanwhile, as a change of language does).
    struct SharedLoad {
        GeoPoint centre;
        Decimal radius;
        QList<AllPinTypeEnum> types;
        QList<CategoryEnum> categories;
        LatestRequest::Ticket ticket;
        OneShotWait done;
        std::optional<FailureStatus> result;
    };
    std::shared_ptr<SharedLoad> m_sharedLoad;
};
