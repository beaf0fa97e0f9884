// SPDX-License-Identifier: MIT
#include "title_bar_theme.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace host {

// Maps the current user's light-theme registry value, read by ReadAppsUseLightTheme, to a title
// bar mode: 0 is dark, another number is light, and no value leaves the drawing to the system.
TitleBarMode TitleBarModeFor(std::optional<std::uint32_t> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return TitleBarMode::AsSystemDraws;
    return *appsUseLightTheme == 0 ? TitleBarMode::Dark : TitleBarMode::Light;
}

#ifdef _WIN32
std::optional<std::uint32_t> ReadAppsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status
        = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                       L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    // RRF_RT_REG_DWORD makes the call fail for a value of another type, so that case also ends as
    // no value.
    if (status != ERROR_SUCCESS || size != sizeof(value))
        return std::nullopt;
    return value;
}
#endif

} // namespace host
