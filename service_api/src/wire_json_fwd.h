// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json_fwd.hpp>

// Declares WireJson without the full JSON header, for headers that only name it.
using WireJson = nlohmann::ordered_json;
