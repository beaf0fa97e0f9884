// SPDX-License-Identifier: MIT
import QtQuick

// The phone's radius slider: the same slider with four steps.
VerticalSliderWithLabel {
    divisions: 4
}
