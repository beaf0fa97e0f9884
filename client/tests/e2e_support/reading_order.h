// SPDX-License-Identifier: MIT
// Geometry checks of what a window shows in its reading direction, for the end-to-end tests:
// a labelled control (a tick box, a switch, a chip's tick) whose label stands beside its own
// box on its reading side, and a text that starts at its layout's reading start whatever its
// script. Each returns an empty text when the check holds, else what is wrong.
#pragma once

#include <QList>
#include <QString>

class QQuickItem;

namespace e2e {

struct LabelledControl {
    QQuickItem *box = nullptr;
    QQuickItem *label = nullptr;
};

// Where a label stands in the reading order: after its box (a tick box before its text), or
// before it (a row with its box at the end).
enum class LabelSide { AfterBox, BeforeBox };

// Every box's nearest label, measured to where the label's drawn text starts, is its own, and
// lies on `side` of its box when read in the window's direction.
QString labelsBesideTheirBoxes(const QList<LabelledControl> &controls, LabelSide side, bool rightToLeft);

// The text (a Text, TextInput or TextEdit) is aligned to the reading start of its layout: the
// right edge in a right-to-left window, whatever the script of what it shows.
QString startsAtTheReadingStart(const QQuickItem *text, bool rightToLeft);

} // namespace e2e
