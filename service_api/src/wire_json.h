// SPDX-License-Identifier: MIT
#pragma once

#include "wire_json_fwd.h"

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <string_view>

// The wire JSON type: keeps key order and tells 1 from 1.0.
// Parsing accepts top-level scalars, keeps the last of duplicate keys (at the
// first key's position) and rejects invalid UTF-8; these two helpers are the
// one way the client reads and writes wire bytes.

// Throws nlohmann::json::parse_error (a std::exception) on malformed input.
WireJson parseWireJson(std::string_view bytes);
WireJson parseWireJson(const QByteArray &bytes);

// Compact form, non-ASCII written as UTF-8.
QByteArray dumpWireJson(const WireJson &value);
