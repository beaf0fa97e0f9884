// SPDX-License-Identifier: MIT
#include "window_metrics.h"

namespace host {

// Multiplies origin and size by dpi / 96: at 120 DPI an x of 10 gives 12.5, stored as 12.
WindowRect ScaleWindowRect(int x, int y, int width, int height, unsigned dpi)
{
    const double scale = dpi / 96.0;
    return {static_cast<int>(x * scale), static_cast<int>(y * scale), static_cast<int>(width * scale),
            static_cast<int>(height * scale)};
}

} // namespace host
