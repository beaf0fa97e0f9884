// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The tour kit's enumerations. Members are capitalised for QML; their text
// form ("TooltipPosition.auto") keeps the lower-case names.

namespace StepAnimation {
Q_NAMESPACE
QML_ELEMENT
enum Value { FadeSlideUp, FadeSlideDown, FadeSlideLeft, FadeSlideRight, FadeScale, FadeBounce, FadeRotate, Fade, None };
Q_ENUM_NS(Value)
QString toString(Value v);
} // namespace StepAnimation

namespace HighlightShape {
Q_NAMESPACE
QML_ELEMENT
enum Value { Rounded, Circle, Pill, Rectangle };
Q_ENUM_NS(Value)
QString toString(Value v);
} // namespace HighlightShape

namespace TooltipPosition {
Q_NAMESPACE
QML_ELEMENT
enum Value { Auto, Top, Bottom, Left, Right };
Q_ENUM_NS(Value)
QString toString(Value v);
} // namespace TooltipPosition

namespace ProgressIndicatorStyle {
Q_NAMESPACE
QML_ELEMENT
enum Value { Dots, Text, Fraction, None };
Q_ENUM_NS(Value)
QString toString(Value v);
} // namespace ProgressIndicatorStyle

namespace ArrowDirection {
Q_NAMESPACE
QML_ELEMENT
enum Value { Up, Down, Left, Right };
Q_ENUM_NS(Value)
QString toString(Value v);
} // namespace ArrowDirection
