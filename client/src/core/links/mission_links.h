// SPDX-License-Identifier: MIT
#pragma once

#include "model/mission.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// What the mission stores ask of other features; the composition root wires each one.
namespace missionlinks {

// A reload another feature runs after a mission change (the chat lists, the user's ratings,
// the worker's requests list). It must not throw.
using Reload = std::function<QCoro::Task<>()>;

// The home map's pin of a mission after a chat-side action: taken off the map, and put back
// as `shown` when it is given.
using MapMissionChange = std::function<void(const QString &missionId, const std::optional<Mission> &shown)>;

// The address of a place; none when the look-up has nothing.
using ReverseGeocoder = std::function<QCoro::Task<std::optional<QString>>(double latitude, double longitude)>;

} // namespace missionlinks
