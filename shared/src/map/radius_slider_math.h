// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The radius slider's label: its text and where it follows the thumb.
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
};
