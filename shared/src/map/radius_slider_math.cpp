// SPDX-License-Identifier: MIT
#include "radius_slider_math.h"

#include <algorithm>
#include <cmath>

QString RadiusSliderMath::labelText(double meters)
{
    return QString::number(meters / 1000.0, 'f', 1) + QStringLiteral(" km");
}

double RadiusSliderMath::labelTop(double height, double value, double minValue, double maxValue)
{
    // An empty range would divide by zero below; the label then takes the place it has at the
    // minimum.
    if (maxValue <= minValue)
        return height - 12;
    // The minimum lies at the bottom. With height 200 and a range of 1000 to 5000, the value 2000
    // gives 200 * 0.75 - 12 = 138.
    return height * (1.0 - (value - minValue) / (maxValue - minValue)) - 12;
}

double RadiusSliderMath::stopAt(double position, double minValue, double maxValue, int divisions)
{
    if (divisions <= 0 || maxValue <= minValue)
        return minValue;
    // With 10 divisions, position 0.37 gives 3.7 and so stop 4.
    const double stops = std::round(std::clamp(position, 0.0, 1.0) * divisions);
    return minValue + stops * (maxValue - minValue) / divisions;
}

double RadiusSliderMath::stepped(double value, int direction, double minValue, double maxValue, int divisions)
{
    if (divisions <= 0 || maxValue <= minValue)
        return minValue;
    const double step = (maxValue - minValue) / divisions;
    // The result is not snapped: a value between two stops keeps its offset until an end clamps
    // it.
    return std::clamp(value + (direction > 0 ? step : -step), minValue, maxValue);
}
