// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

// The wire JSON type: keeps key order and tells 1 from 1.0.
using WireJson = nlohmann::ordered_json;
