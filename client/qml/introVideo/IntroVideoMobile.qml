// SPDX-License-Identifier: MIT
// qml-load: compile-only (a media player needs the ffmpeg back end that the entry selects; see intro_video tests)
import QtQuick

// The narrow-window variant. A desktop window has no orientation to lock, so it shows the
// same player as the desktop variant.
IntroVideoDesktop {}
