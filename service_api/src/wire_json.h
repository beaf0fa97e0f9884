// SPDX-License-Identifier: MIT
#pragma once

#include "wire_json_fwd.h"
#include "wire_json_limits.h"

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <cstddef>
#include <stdexcept>
#include <string_view>

// The wire JSON type: keeps key order and tells 1 from 1.0.
// Parsing accepts top-level scalars, keeps the last of duplicate keys (at the
// first key's position) and rejects invalid UTF-8; these helpers are the one way
// the client reads and writes JSON that comes from outside (the back end, other
// users, the store, the geocoder).

// A text that is well-formed or not, but nested deeper or longer than allowed.
class WireJsonLimitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws nlohmann::json::parse_error (a std::exception) on malformed input and
// WireJsonLimitError (also a std::exception) past the depth or `maxBytes`.
WireJson parseWireJson(std::string_view bytes, std::size_t maxBytes = kWireJsonMaxBytes);
WireJson parseWireJson(const QByteArray &bytes, std::size_t maxBytes = kWireJsonMaxBytes);

// Compact form, non-ASCII written as UTF-8.
QByteArray dumpWireJson(const WireJson &value);
