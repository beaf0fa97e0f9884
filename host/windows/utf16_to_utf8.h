// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace host {

// Strict UTF-16 to UTF-8: text that is not valid UTF-16 (an unpaired
// surrogate) gives an empty string, as does a null or empty input.
std::string Utf16ToUtf8(const char16_t *text, std::size_t length);

} // namespace host
