// SPDX-License-Identifier: MIT
#pragma once

#include "wire_json.h"

#include <QString>

#include <optional>
#include <vector>

// The text shown to the user and the values the back end sent with it.
// The values are carried, never substituted into the text.
struct FailureMessage {
    std::optional<QString> message;
    std::vector<WireJson> values;

    bool operator==(const FailureMessage &) const = default;
};
