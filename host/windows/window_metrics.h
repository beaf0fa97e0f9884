// SPDX-License-Identifier: MIT
#pragma once

namespace host {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect &) const = default;
};

// Origin and outer size given in 96-DPI pixels, scaled to a monitor's DPI;
// each product is truncated toward zero.
WindowRect ScaleWindowRect(int x, int y, int width, int height, unsigned dpi);

} // namespace host
