// SPDX-License-Identifier: MIT
#include "platform_version.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vexworks_shared {

// Words the Windows version by trying minimum versions from newest to oldest. The order matters
// because a newer system passes the older tests too: 10.0 also satisfies 6.2.
// IsWindowsVersionOrGreater is a test that fits the parameter.
std::string PlatformVersionText(const VersionTest &isAtLeast)
{
    std::string text = "Windows ";
    if (isAtLeast(10, 0, 0))
        text += "10+";
    else if (isAtLeast(6, 2, 0))
        text += "8";
    else if (isAtLeast(6, 1, 0))
        text += "7";
    return text;
}

bool IsWindowsVersionOrGreater(std::uint16_t major, std::uint16_t minor, std::uint16_t servicePack)
{
#ifdef _WIN32
    // The system reports 10 or later only to executables whose manifest
    // declares Windows 10 as supported.
    OSVERSIONINFOEXW info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    info.dwMajorVersion = major;
    info.dwMinorVersion = minor;
    info.wServicePackMajor = servicePack;
    DWORDLONG condition = 0;
    // Each call adds one field's comparison to the mask, so the earlier result is passed back in.
    condition = VerSetConditionMask(condition, VER_MAJORVERSION, VER_GREATER_EQUAL);
    condition = VerSetConditionMask(condition, VER_MINORVERSION, VER_GREATER_EQUAL);
    condition = VerSetConditionMask(condition, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
    // The fields are compared in order of importance: 10.0 passes a test for 6.2 although its
    // minor number is lower.
    return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, condition) != FALSE;
#else
    (void)major;
    (void)minor;
    (void)servicePack;
    return false;
#endif
}

} // namespace vexworks_shared
