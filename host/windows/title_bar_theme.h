// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

namespace host {

enum class TitleBarMode { AsSystemDraws, Dark, Light };

// The title bar for the "AppsUseLightTheme" value; no readable 32-bit value
// leaves the title bar as the system draws it.
TitleBarMode TitleBarModeFor(std::optional<std::uint32_t> appsUseLightTheme);

#ifdef _WIN32
// "AppsUseLightTheme" of the current user, only when it is a 32-bit value.
std::optional<std::uint32_t> ReadAppsUseLightTheme();
#endif

} // namespace host
