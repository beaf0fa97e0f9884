// SPDX-License-Identifier: MIT
#include "responsive_layout.h"

#include <cmath>

ResponsiveLayout::Variant ResponsiveLayout::widthClass(double width)
{
    if (std::isnan(width) || width <= mobileMaxWidth)
        return Mobile;
    if (width <= tabletMaxWidth)
        return Tablet;
    return Desktop;
}

ResponsiveLayout::Variant ResponsiveLayout::choose(double width, bool hasMobile, bool hasTablet)
{
    switch (widthClass(width)) {
    case Mobile:
        // A narrow window never stays blank: the next wider variant the page has.
        if (hasMobile)
            return Mobile;
        return hasTablet ? Tablet : Desktop;
    case Tablet:
        return hasTablet ? Tablet : Desktop;
    default:
        return Desktop;
    }
}
