// SPDX-License-Identifier: MIT
#include "tour_enums.h"

#include <QMetaEnum>

namespace {
// Turns enum values into text such as "TooltipPosition.auto": each toString hands its own
// meta-enum and type name to one shared template, which looks up the member's key and lower-cases
// the first letter.
template<typename E> QString textOf(const QMetaEnum &meta, const char *typeName, E v)
{
    QString name = QString::fromLatin1(meta.valueToKey(int(v)));
    // A value without a key gives an empty name, which has no first letter to change.
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return QString::fromLatin1(typeName) + QLatin1Char('.') + name;
}
} // namespace

QString StepAnimation::toString(Value v)
{
    return textOf(QMetaEnum::fromType<Value>(), "StepAnimation", v);
}

QString HighlightShape::toString(Value v)
{
    return textOf(QMetaEnum::fromType<Value>(), "HighlightShape", v);
}

QString TooltipPosition::toString(Value v)
{
    return textOf(QMetaEnum::fromType<Value>(), "TooltipPosition", v);
}

QString ProgressIndicatorStyle::toString(Value v)
{
    return textOf(QMetaEnum::fromType<Value>(), "ProgressIndicatorStyle", v);
}

QString ArrowDirection::toString(Value v)
{
    return textOf(QMetaEnum::fromType<Value>(), "ArrowDirection", v);
}
