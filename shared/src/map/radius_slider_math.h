// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The radius slider's stops and its label: its text and where it follows the thumb.
class RadiusSliderMath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // Metres as kilometres with one decimal: 5000 gives "5.0 km".
    Q_INVOKABLE static QString labelText(double meters);
    // Top of the label for a slider of height h: at the minimum h - 12, at the maximum -12.
    Q_INVOKABLE static double labelTop(double height, double value, double minValue, double maxValue);
    // The stop nearest a point of the track, given as its position from the minimum (0) to the
    // maximum (1), clamped; the range holds `divisions` equal steps.
    Q_INVOKABLE static double stopAt(double position, double minValue, double maxValue, int divisions);
    // The value one step up (direction > 0) or down, kept within the range.
    Q_INVOKABLE static double stepped(double value, int direction, double minValue, double maxValue, int divisions);
};
