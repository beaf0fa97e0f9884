// SPDX-License-Identifier: MIT
import QtQuick

// A voice message: play, pause and its waveform.
Item {
    property string source
    property int durationMs
    property bool incoming
}
