// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>

// What a mission change makes other features read again. Each does nothing when its feature
// is not there, and never throws.
namespace missionreloads {

// The chat lists, after a link changed.
QCoro::Task<> listedChats();
// The signed-in user's own ratings, after a rating.
QCoro::Task<> ownRatings();

} // namespace missionreloads
