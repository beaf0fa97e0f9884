// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNearbyMap)

// What the nearby-points map's source files share.
namespace nearby_map {

// Runs a task for its effects; its failure is the owner's business, not the map's.
void detach(QCoro::Task<void> task);

} // namespace nearby_map
