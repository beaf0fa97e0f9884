// SPDX-License-Identifier: MIT
// Projection, tile coverage, clustering, snapping, the move debounce, the permission
// rules and the place-search answer.
#pragma once

#include "map/geo_point.h"
#include "map/location_permission.h"

#include <QObject>

// Declares a Qt Test class whose private slots the test runner finds through the meta-object and
// calls in declared order. A slot ending in _data is not run as a test: it fills a table, and the
// slot of the same name without the suffix then runs once per row. The metatype declarations let
// both map types be held in a QVariant, as a table column of either type needs.
Q_DECLARE_METATYPE(LocationPermission)
Q_DECLARE_METATYPE(GeoPoint)

class MapMathTest : public QObject {
    Q_OBJECT
private slots:
    // The pair is matched by name alone, so both slots must be renamed together or the test loses
    // its rows.
    void projection_data();
    void projection();
    void projectionRoundTrip();
    void projectionRefusesOutOfRange_data();
    void projectionRefusesOutOfRange();
    void metersPerPixel();

    void tileZoom_data();
    void tileZoom();
    void coverageTilesTheViewportWithoutGaps_data();
    void coverageTilesTheViewportWithoutGaps();
    void coverageStaysInsideTheWorld();

    void clusteringJoinsWithinRadius();
    void clusteringMatchesPairwise();
    void clusteringPicksNearestSeed();
    void clusterLevels_data();
    void clusterLevels();
    void clusterCameraFitsItsPins_data();
    void clusterCameraFitsItsPins();
    void popupCardStaysInTheFreeArea_data();
    void popupCardStaysInTheFreeArea();
    void markerHitTakesTheTopmost_data();
    void markerHitTakesTheTopmost();
    void clusterBoundsFollowTheMarkers();

    void snapping_data();
    void snapping();
    void sameCell();
    void decimalText_data();
    void decimalText();

    void debounceThreeQuickDragsLoadOnce();
    void debounceMoveInsideCellStoresZoomOnly();

    void storedPermission_data();
    void storedPermission();
    void startGate_data();
    void startGate();
    void buttonGate();

    void searchUrl_data();
    void searchUrl();
    void searchAnswer_data();
    void searchAnswer();
    // Has no _data twin, so it runs once, without a table row.
    void radiusSlider();
    void radiusSliderStops_data();
    void radiusSliderStops();

    void circlePictureMatchesThePainter_data();
    void circlePictureMatchesThePainter();
};
