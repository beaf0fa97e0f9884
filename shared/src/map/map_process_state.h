// SPDX-License-Identifier: MIT
#pragma once

#include "location_gate.h"
#include "location_permission.h"

#include <QObject>

#include <optional>

// Values shared by every nearby-points map of the process and never reset: the
// remembered location permission and which location dialogs were shown.
class MapProcessState : public QObject {
    Q_OBJECT
public:
    static MapProcessState &instance();

    std::optional<LocationPermission> rememberedPermission() const { return m_permission; }
    void setRememberedPermission(std::optional<LocationPermission> p);
    LocationGate::Flags &dialogFlags() { return m_flags; }

    // Tests only: a fresh process.
    void resetForTests();

signals:
    void rememberedPermissionChanged();

private:
    using QObject::QObject;
    std::optional<LocationPermission> m_permission;
    LocationGate::Flags m_flags;
};
