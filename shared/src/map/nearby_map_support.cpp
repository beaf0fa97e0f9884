// SPDX-License-Identifier: MIT
#include "nearby_map_support.h"

// Starts tasks that nobody awaits and turns their exceptions into warnings in this log category,
// so that none reaches the caller.
Q_LOGGING_CATEGORY(lcNearbyMap, "tasklora.map")

namespace nearby_map {

void detach(QCoro::Task<void> task)
{
    // The task is a parameter, not a capture: the frame owns its parameters, while the lambda
    // object dies when this statement ends, perhaps with the task still suspended.
    [](QCoro::Task<void> t) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (const std::exception &e) {
            qCWarning(lcNearbyMap, "map task failed: %s", e.what());
        } catch (...) {
            qCWarning(lcNearbyMap, "map task failed");
        }
    }(std::move(task));
}

} // namespace nearby_map
