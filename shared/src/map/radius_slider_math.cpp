// SPDX-License-Identifier: MIT
#include "radius_slider_math.h"

QString RadiusSliderMath::labelText(double meters)
{
    return QString::number(meters / 1000.0, 'f', 1) + QStringLiteral(" km");
}

double RadiusSliderMath::labelTop(double height, double value, double minValue, double maxValue)
{
    if (maxValue <= minValue)
        return height - 12;
    return height * (1.0 - (value - minValue) / (maxValue - minValue)) - 12;
}
