// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

namespace testbackend {

// Adds published missions (ids "hm-1"…) and pins ("hp-1"…) around Algiers to seeded data:
// groups of nearby places that cluster at zoom 11 and stand apart at zoom 15, spread within
// `spreadMetres` of the seeded centre. Deterministic: the same counts give the same data.
void addHomeMapData(nlohmann::ordered_json &data, int missions, int pins, double spreadMetres = 9000);

} // namespace testbackend
