// SPDX-License-Identifier: MIT
#include "map_process_state.h"

// Hands out one heap object for the whole process, made on first use and never deleted, and
// signals a permission only when its value differs from the remembered one.
MapProcessState &MapProcessState::instance()
{
    static MapProcessState *state = new MapProcessState;
    return *state;
}

void MapProcessState::setRememberedPermission(std::optional<LocationPermission> p)
{
    if (p == m_permission)
        return;
    m_permission = p;
    emit rememberedPermissionChanged();
}

void MapProcessState::resetForTests()
{
    m_flags = {};
    setRememberedPermission(std::nullopt);
}
