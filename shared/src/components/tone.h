// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What a rule says about a colour: its role, not its value. QML draws a tone in the theme's
// colour for it (Theme.toneColor), so a status or an action looks the same on every screen.
namespace Tones {
Q_NAMESPACE
QML_NAMED_ELEMENT(Tone)

enum class Tone {
    Neutral, // nothing to act on, or an outcome that is neither good nor bad
    Primary, // the brand: open, on offer
    Accent, // the orange: waiting, under way
    Success,
    Danger,
};
Q_ENUM_NS(Tone)

} // namespace Tones

using Tones::Tone;
