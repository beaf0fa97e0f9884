// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vexworks_shared {

// Asks whether the running system is at least (major, minor, service-pack major).
using VersionTest = std::function<bool(std::uint16_t major, std::uint16_t minor, std::uint16_t servicePack)>;

// "Windows " followed by the class of the first test that holds: "10+", "8",
// "7", or nothing below 6.1.
std::string PlatformVersionText(const VersionTest &isAtLeast);

// The running system's answer; always false where there is no Windows version.
bool IsWindowsVersionOrGreater(std::uint16_t major, std::uint16_t minor, std::uint16_t servicePack);

} // namespace vexworks_shared
