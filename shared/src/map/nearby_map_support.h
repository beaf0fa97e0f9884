// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcNearbyMap)

// What the nearby-points map's source files share.
namespace nearby_map {

// The stored keys of the camera and of the permission answer.
inline const QString keyLat = QStringLiteral("center_lat");
inline const QString keyLng = QStringLiteral("center_lng");
inline const QString keyZoom = QStringLiteral("map_zoom");
inline const QString keyPermission = QStringLiteral("location_permission");

// Runs a task for its effects; its failure is the owner's business, not the map's.
void detach(QCoro::Task<void> task);

} // namespace nearby_map
